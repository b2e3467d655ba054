/*
 * Answers Apple sign-in calls with test accounts and remembers the last chosen one in the
 * preferences. The full login asks through the sheet and stores the account's id, which the quick
 * login and the credential state then look up. Each of the three waits for a later call of Update
 * before it answers, so Update must keep being called.
 */
#include "platform/desktop/accounts/test_apple_auth.h"

#include "platform/desktop/accounts/test_account_sheet.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/storage/preferences.h"

namespace zemko {
namespace {

constexpr auto kDeviceAccountKey = "testAppleAccount";

// A stored id that matches no test account counts as no account.
std::optional<TestAccount> DeviceAccount() {
    return TestAccount::Find(Preferences::Ins().GetString(kDeviceAccountKey));
}

AppleIdCredential CredentialOf(const TestAccount& account, bool withEmail) {
    return {.user = account.id,
            .email = withEmail ? account.email : QString(),
            .identityToken = account.Token().toUtf8(),
            .authorizationCode = "code-" + account.id.toUtf8()};
}

} // namespace

bool TestAppleAuth::IsCurrentPlatformSupported() const {
    return EngineSettings::Ins().platform == DevicePlatform::Apple;
}

Task<AppleIdCredential> TestAppleAuth::LoginWithAppleId(int options, QString) {
    ++openSheets;
    const auto account = co_await TestAccountSheet::Ask("Apple");
    --openSheets;
    co_await NextUpdate();
    if (!account)
        throw AppleError(AppleErrorCode::Canceled, "No account was chosen");
    // Stored only after a choice, so cancelling keeps the account of an earlier login.
    Preferences::Ins().SetString(kDeviceAccountKey, account->id);
    co_return CredentialOf(*account, options & IncludeEmail);
}

Task<std::optional<AppleIdCredential>> TestAppleAuth::QuickLogin(QString) {
    co_await NextUpdate();
    if (const auto account = DeviceAccount())
        co_return CredentialOf(*account, false);
    throw AppleError(AppleErrorCode::NotHandled, "This device has no account yet");
}

Task<AppleCredentialState> TestAppleAuth::GetCredentialState(QString userId) {
    co_await NextUpdate();
    const auto account = DeviceAccount();
    co_return account && account->id == userId ? AppleCredentialState::Authorized
                                               : AppleCredentialState::NotFound;
}

bool TestAppleAuth::Update() {
    // The list is emptied first, since a resumed caller may ask again and append to it during the
    // loop. Such an answer waits for the next Update, and the result below is then true.
    for (const Deferred<>& answer : std::exchange(answers, {}))
        answer.Resolve();
    return openSheets > 0 || !answers.empty();
}

} // namespace zemko
