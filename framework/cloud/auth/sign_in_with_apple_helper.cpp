/*
 * Obtains Apple credentials through a plug-in that must be updated each frame while a request is
 * pending. GetCredential tries the quick sign-in first, after checking a remembered user id, and
 * falls back to the full sign-in. Requests reach the plug-in through Manager, which checks the
 * platform and wakes the updater. Both sign-ins end in Accept, which builds the cloud credential
 * and stores the address and the user id. Each attempt makes a new nonce: Apple gets its hash, the
 * cloud the raw text.
 */
#include "framework/cloud/auth/sign_in_with_apple_helper.h"

#include "framework/core/util/helper.h"
#include "platform/base/crypto.h"
#include "platform/base/json.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/storage/preferences.h"

namespace zemko {
namespace {

constexpr int kNonceLength = 32;
constexpr int kLoginOptions = AppleAuth::IncludeEmail | AppleAuth::IncludeFullName;

/// Has the plug-in deliver its answers each frame, for as long as any are to come.
class AppleAuthUpdater : public Component {
public:
    void Wake() { SetUpdating(true); }

protected:
    // Update() returning false stops the frames, and they stay off until the next Wake().
    void OnFrame() override { SetUpdating(AppleAuth::Ins().Update()); }
};

struct State : Service<State> {
    // Becomes null when the component is destroyed, and Manager then creates another.
    QPointer<AppleAuthUpdater> appleAuthUpdater;
    QString email;
};

// Without the id, the next GetCredential has no state to check and goes straight to the quick
// sign-in.
void ForgetUser() {
    Preferences::Ins().DeleteKey(SignInWithAppleHelper::AppleUserIdKey);
}

/// The plug-in, ready for a request.
AppleAuth& Manager() {
    // With the reason's own code, which is what a sign-in from a button tells the user.
    if (!SignInWithAppleHelper::IsCurrentPlatformSupported())
        throw AuthException(AuthError::OperationNotAllowed,
                            "Sign in with Apple is not supported on this platform");
    QPointer<AppleAuthUpdater>& updater = State::Ins().appleAuthUpdater;
    if (!updater) {
        updater =
            Component::Create<AppleAuthUpdater>(Stage::Ins().LayerItem(Stage::Layer::Managers));
        updater->setObjectName("Apple Auth Updater");
        // Added only when an updater is created and owned by it, so repeated requests do not add
        // more handlers.
        AppleAuth::Ins().credentialsRevoked.Add(updater.get(), [](const QString& text) {
            Log::Info("Received revoked callback " + text);
            ForgetUser();
        });
    }
    // Needed for every request, because the updater may have gone idle since the last one.
    updater->Wake();
    return AppleAuth::Ins();
}

QString Describe(const AppleError& error) {
    return EnumName(error.Code()) + ' ' + error.Message();
}

CloudCredential Accept(const AppleIdCredential& apple, const QString& rawNonce) {
    // The cloud gets the raw nonce so that it can hash it and compare the result with the hash
    // inside Apple's identity token.
    const auto credential =
        CloudCredential::Apple(apple.identityToken, rawNonce, apple.authorizationCode);
    State::Ins().email = apple.email;
    Preferences::Ins().SetString(SignInWithAppleHelper::AppleUserIdKey, apple.user);
    Log::Info("ret.proder " + credential.providerId);
    return credential;
}

bool IsValid(AppleCredentialState state) {
    return state == AppleCredentialState::Authorized || state == AppleCredentialState::Transferred;
}

} // namespace

bool SignInWithAppleHelper::IsCurrentPlatformSupported() {
    return AppleAuth::Ins().IsCurrentPlatformSupported();
}

QString SignInWithAppleHelper::Email() {
    return State::Ins().email;
}

Task<std::optional<CloudCredential>> SignInWithAppleHelper::GetCredential() {
    try {
        const QString known = Preferences::Ins().GetString(AppleUserIdKey);
        // An empty id skips the check and tries the quick sign-in. A known id in a state that is
        // not valid skips the quick sign-in and falls through to the full one.
        if (known.isEmpty() || IsValid(co_await CheckCredentialStatusForUserId(known)))
            co_return co_await AttemptQuickLogin();
    } catch (const Error&) {
        // Whatever kept the quick way from working, the full sign-in has the last word.
    }
    co_return co_await LoginWithAppleId();
}

Task<std::optional<QString>> SignInWithAppleHelper::GetAuthorizationCode() {
    // The raw text is not kept, because only the authorization code is used and no cloud
    // credential is built.
    const QString nonce = GenerateSHA256NonceFromRawNonce(GenerateRandomString(kNonceLength));
    try {
        const AppleIdCredential apple = co_await Manager().LoginWithAppleId(kLoginOptions, nonce);
        co_return QString::fromUtf8(apple.authorizationCode);
    } catch (const AppleError& error) {
        Log::Warning("Sign in with Apple failed " + Describe(error));
        co_return std::nullopt;
    }
}

Task<std::optional<CloudCredential>> SignInWithAppleHelper::LoginWithAppleId() {
    const QString rawNonce = GenerateRandomString(kNonceLength);
    const QString nonce = GenerateSHA256NonceFromRawNonce(rawNonce);
    try {
        co_return Accept(co_await Manager().LoginWithAppleId(kLoginOptions, nonce), rawNonce);
    } catch (const AppleError& error) {
        Log("Sign in with Apple failed " + Describe(error));
        co_return std::nullopt;
    }
}

Task<CloudCredential> SignInWithAppleHelper::AttemptQuickLogin() {
    const QString rawNonce = GenerateRandomString(kNonceLength);
    try {
        const auto apple = co_await Manager().QuickLogin(GenerateSHA256NonceFromRawNonce(rawNonce));
        // Raised as an AppleError so that the handler below treats an empty answer like a refusal.
        if (!apple)
            throw AppleError(AppleErrorCode::InvalidResponse,
                             "Quick Login appleIdCredential is null");
        co_return Accept(*apple, rawNonce);
    } catch (const AppleError& error) {
        Log("Quick Login Failed  " + Describe(error));
        // Rethrown as Error, which is the type GetCredential catches to fall back to the full
        // sign-in.
        throw Error(EnumName(error.Code()));
    }
}

Task<AppleCredentialState>
SignInWithAppleHelper::CheckCredentialStatusForUserId(QString appleUserId) {
    try {
        const AppleCredentialState state = co_await Manager().GetCredentialState(appleUserId);
        Log("GetCredentialState " + EnumName(state));
        if (!IsValid(state))
            ForgetUser();
        co_return state;
    } catch (const AppleError& error) {
        Log("Error while trying to get credential state " + Describe(error));
        throw Error(EnumName(error.Code()));
    }
}

QString SignInWithAppleHelper::GenerateRandomString(int length) {
    if (length <= 0)
        throw Error("Expected nonce to have positive length");
    QString result;
    while (result.size() < length) {
        for (const char byte : Crypto::SecureRandom(16)) {
            // A byte counts only if it is an index into the 64 characters: 10 gives 'A', and 200
            // is dropped. This keeps the characters equally likely. About a quarter of the bytes
            // pass, so several batches are usually needed.
            if (const auto index = static_cast<uchar>(byte); index < charset.size())
                result += charset[index];
        }
    }
    // The last batch may overshoot: 30 characters plus 5 more make 35, cut here to 32.
    return result.left(length);
}

QString SignInWithAppleHelper::GenerateSHA256NonceFromRawNonce(const QString& rawNonce) {
    return Helper::GenerateSHA256(rawNonce).toLower();
}

// Within the class, Log(...) means this function, while Log::Info still finds the logger, because
// a name before :: is looked up without regard to functions.
void SignInWithAppleHelper::Log(const QString& text) {
    Log::Info("[SignInWithAppleHelper] " + text);
}

} // namespace zemko
