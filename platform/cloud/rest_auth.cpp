#include "platform/cloud/rest_auth.h"

#include "platform/cloud/auth_protocol.h"
#include "platform/engine/storage/save_store.h"

namespace zemko {
namespace {

const QString kEntry = "CloudSession";
constexpr int kExpiryMarginSeconds = 300;

bool IsTokenRefusal(AuthError code) {
    return code == AuthError::InvalidUserToken || code == AuthError::UserTokenExpired;
}

} // namespace

RestAuth::RestAuth(CloudSettings settings) : settings(std::move(settings)) {
    SaveStore& store = SaveStore::Ins();
    if (store.Exists(kEntry) && !Guarded([&] { store.Load(kEntry, session.emplace()); })) {
        session.reset();
        store.SetAside(kEntry);
    }
}

std::optional<CloudUser> RestAuth::CurrentUser() const {
    return session ? std::optional(session->user) : std::nullopt;
}

Task<CloudUser> RestAuth::SignInAnonymously() {
    if (session && session->user.isAnonymous)
        co_return session->user;
    co_return co_await Adopt(co_await Call("signUp", {{"returnSecureToken", true}}));
}

Task<CloudUser> RestAuth::SignIn(CloudCredential credential) {
    co_return co_await Adopt(co_await Present(credential));
}

Task<CloudUser> RestAuth::CreateUser(QString email, QString password) {
    co_return co_await Adopt(co_await Call(
        "signUp", AuthProtocol::WriteCredential(CloudCredential::Email(email, password))));
}

void RestAuth::SignOut() {
    ++generation;
    refreshing = {};
    idToken.clear();
    if (!std::exchange(session, std::nullopt))
        return;
    Remember();
    stateChanged();
}

Task<> RestAuth::SendPasswordResetEmail(QString email) {
    co_await Call("sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", email}});
}

Task<QStringList> RestAuth::FetchProviders(QString email) {
    const QJsonValue answer = co_await Call(
        "createAuthUri", {{"identifier", email}, {"continueUri", "http://localhost"}});
    co_return Json::Read<QStringList>(answer["allProviders"]);
}

Task<QString> RestAuth::IdToken(bool forceRefresh) {
    RequireSession();
    if (!forceRefresh && !idToken.isEmpty() && Clock::Ins().Now() < idTokenExpiry)
        co_return idToken;
    if (!refreshing.IsRunning())
        refreshing = RefreshIdToken();
    co_return co_await Task(refreshing);
}

Task<CloudUser> RestAuth::Link(CloudCredential credential) {
    const QString action =
        credential.providerId == ProviderId::kPassword ? "signUp" : "signInWithIdp";
    co_return co_await Adopt(
        co_await CallAsUser(action, AuthProtocol::WriteCredential(credential)));
}

Task<> RestAuth::Reauthenticate(CloudCredential credential) {
    const QString userId = RequireSession().user.userId;
    const QJsonValue answer = co_await Present(credential);
    if (answer["localId"] != userId)
        throw AuthException(AuthError::UserMismatch, "The credential belongs to another user");
    co_await Adopt(answer);
}

Task<CloudUser> RestAuth::Reload() {
    const CloudUser user = AuthProtocol::ReadUser(co_await CallAsUser("lookup", {}));
    RequireSession().user = user;
    Remember();
    co_return user;
}

Task<CloudUser> RestAuth::UpdateProfile(QString displayName, QString photoUrl) {
    QJsonObject body;
    QJsonArray deleted;
    const auto change = [&](const QString& key, const QString& attribute, const QString& value) {
        if (value.isEmpty())
            deleted.append(attribute);
        else
            body.insert(key, value);
    };
    change("displayName", "DISPLAY_NAME", displayName);
    change("photoUrl", "PHOTO_URL", photoUrl);
    body.insert("deleteAttribute", deleted);
    co_await CallAsUser("update", body);
    co_return co_await Reload();
}

Task<> RestAuth::UpdatePassword(QString password) {
    co_await Adopt(
        co_await CallAsUser("update", {{"password", password}, {"returnSecureToken", true}}));
}

Task<> RestAuth::SendEmailVerification() {
    co_await CallAsUser("sendOobCode", {{"requestType", "VERIFY_EMAIL"}});
}

Task<> RestAuth::DeleteUser() {
    co_await CallAsUser("delete", {});
    SignOut();
}

Task<QJsonValue> RestAuth::Send(HttpRequest request) {
    const int sentIn = generation;
    QJsonValue answer;
    std::optional<AuthException> failure;
    try {
        answer = co_await CallRest(std::move(request), settings.timeout);
    } catch (const CloudError& error) {
        failure = AuthProtocol::ToAuthException(error);
    }
    if (sentIn != generation)
        throw AuthException(AuthError::NoSignedInUser, "The user has signed out");
    if (failure)
        throw *failure;
    co_return answer;
}

Task<QJsonValue> RestAuth::Call(QString action, QJsonObject body) {
    return Send(
        HttpRequest::PostJson(settings.Keyed(settings.authUrl, "/v1/accounts:" + action), body));
}

Task<QJsonValue> RestAuth::CallAsUser(QString action, QJsonObject body) {
    for (bool renew = false;; renew = true) {
        body.insert("idToken", co_await IdToken(renew));
        try {
            co_return co_await Call(action, body);
        } catch (const AuthException& error) {
            if (renew || !IsTokenRefusal(error.Code()))
                throw;
        }
    }
}

Task<QJsonValue> RestAuth::Present(CloudCredential credential) {
    return Call(credential.providerId == ProviderId::kPassword ? "signInWithPassword"
                                                               : "signInWithIdp",
                AuthProtocol::WriteCredential(credential));
}

Task<CloudUser> RestAuth::Adopt(QJsonValue answer) {
    const QJsonValue granted = std::move(answer);
    if (granted["needConfirmation"].toBool())
        throw AuthException(AuthError::AccountExistsWithDifferentCredentials,
                            "This address signs in with another provider");
    if (!granted["idToken"].isString() || !granted["refreshToken"].isString())
        throw AuthException(AuthError::Failure, "The answer holds no tokens");

    const CloudUser user =
        AuthProtocol::ReadUser(co_await Call("lookup", {{"idToken", granted["idToken"]}}));
    const bool isAnother = !session || session->user.userId != user.userId;
    session = {user, granted["refreshToken"].toString()};
    KeepIdToken(granted["idToken"], granted["expiresIn"]);
    Remember();
    if (isAnother) {
        ++generation;
        refreshing = {};
        stateChanged();
    }
    co_return user;
}

Task<QString> RestAuth::RefreshIdToken() {
    const QString presented = RequireSession().refreshToken;
    try {
        const QJsonValue answer = co_await Send(
            HttpRequest::PostForm(settings.Keyed(settings.tokenUrl, "/v1/token"),
                                  {{"grant_type", "refresh_token"}, {"refresh_token", presented}}));
        if (!answer["id_token"].isString())
            throw AuthException(AuthError::Failure, "The answer holds no token");
        KeepIdToken(answer["id_token"], answer["expires_in"]);
        if (const QString renewed = answer["refresh_token"].toString(presented);
            renewed != presented) {
            session->refreshToken = renewed;
            Remember();
        }
        co_return idToken;
    } catch (const AuthException& error) {
        // The account is gone or its password was changed elsewhere: this session is over for good.
        const bool isOver = IsTokenRefusal(error.Code()) ||
                            error.Code() == AuthError::UserNotFound ||
                            error.Code() == AuthError::UserDisabled;
        if (isOver && session->refreshToken == presented)
            SignOut();
        throw;
    }
}

void RestAuth::KeepIdToken(const QJsonValue& token, const QJsonValue& lifetime) {
    idToken = token.toString();
    idTokenExpiry =
        Clock::Ins().Now().addSecs(Json::Read<int>(lifetime) - qint64(kExpiryMarginSeconds));
}

CloudSession& RestAuth::RequireSession() {
    if (!session)
        throw AuthException(AuthError::NoSignedInUser, "Nobody is signed in");
    return *session;
}

void RestAuth::Remember() {
    // A disk that is full must not keep anybody from signing in or out for this run.
    Guarded([this] {
        session ? SaveStore::Ins().Save(kEntry, *session) : SaveStore::Ins().Delete(kEntry);
    });
}

} // namespace zemko
