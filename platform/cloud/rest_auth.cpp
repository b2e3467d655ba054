/*
 * Keeps one signed-in user by means of the authentication service's REST calls. New sign-ins pass
 * through Adopt, which looks the user up, replaces the session and saves it through Remember.
 * Calls for the user go through CallAsUser, with an ID token that IdToken renews when needed. Send
 * compares `generation` before and after each request, so that an answer begun under one user is
 * not used under the next. Remember writes the refresh token sealed under a key from the secret
 * store, so a restored session needs that key before its first renewal.
 */
#include "platform/cloud/rest_auth.h"

#include "platform/cloud/auth_protocol.h"
#include "platform/engine/storage/save_store.h"
#include "platform/ports/device/secret_store.h"

namespace zemko {
namespace {

const QString kEntry = "CloudSession";
constexpr int kExpiryMarginSeconds = 300;

bool IsTokenRefusal(AuthError code) {
    return code == AuthError::InvalidUserToken || code == AuthError::UserTokenExpired;
}

/// Ties a sealed token to its user.
QByteArray SealingPlace(const CloudUser& user) {
    return (kEntry + '\n' + user.userId).toUtf8();
}

} // namespace

RestAuth::RestAuth(CloudSettings settings) : settings(std::move(settings)) {
    SaveStore& store = SaveStore::Ins();
    // emplace() runs before Load, so a failed load leaves a session behind that must be reset. The
    // entry is then set aside, and nobody is signed in.
    if (store.Exists(kEntry) && !Guarded([&] { store.Load(kEntry, session.emplace()); })) {
        session.reset();
        store.SetAside(kEntry);
    }
    // Asked for at once, since a secret service may take its time.
    obtainingKey = ObtainSessionKey();
    // A save from before the session key holds the token under the save password alone: it is
    // sealed anew as soon as the key is here.
    if (session && !session->refreshToken.isEmpty() && session->sealedRefreshToken.isEmpty())
        Remember();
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
    // Comes before the check for a session, so that Send also refuses a sign-in still on its way
    // while nobody is signed in yet.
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
    // Callers that come while a renewal runs share it, forced or not, so the same refresh token is
    // not presented several times at once.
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
    // Copied before the wait, during which the session may change. The comparison below precedes
    // Adopt, so another user's credential does not replace the session.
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
    // An empty value deletes the attribute: ("Ann", "") sends displayName "Ann" and
    // deleteAttribute ["PHOTO_URL"].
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
    // Tokens are asked for because Adopt refuses an answer without both of them. For the same user
    // it replaces them without calling stateChanged.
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
    // Checked before the failure, which is held until here, so that a request overtaken by a
    // sign-out or a change of user reports NoSignedInUser even if the service refused it.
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
    // Two tries at most: the first takes the token at hand, and only a refusal of that token leads
    // to a second with a forced renewal. insert() replaces the earlier idToken.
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

    // The session changes only after this lookup, so a failure up to here leaves the earlier one
    // in place.
    const CloudUser user =
        AuthProtocol::ReadUser(co_await Call("lookup", {{"idToken", granted["idToken"]}}));
    const bool isAnother = !session || session->user.userId != user.userId;
    session = {user, granted["refreshToken"].toString()};
    KeepIdToken(granted["idToken"], granted["expiresIn"]);
    Remember();
    // Only a change of user makes requests under way obsolete. Link or a new password under the
    // same user id keeps `generation`, so they may finish.
    if (isAnother) {
        ++generation;
        refreshing = {};
        stateChanged();
    }
    co_return user;
}

// Opens the sealed token at its first use and keeps it in the session from then on. A key that
// cannot be read now leaves the session for a later try, while a token that does not open ends it.
Task<QString> RestAuth::RefreshToken() {
    if (!RequireSession().refreshToken.isEmpty())
        co_return session->refreshToken;
    const int sentIn = generation;
    QByteArray key;
    try {
        key = co_await SessionKey();
    } catch (const SecretStoreError& error) {
        throw AuthException(AuthError::Failure,
                            "The session key cannot be read: " + error.Message());
    }
    if (sentIn != generation)
        throw AuthException(AuthError::NoSignedInUser, "The user has signed out");
    // While the key was awaited, another caller may have opened the token, or Adopt may have
    // stored a new one for the same user.
    if (!session->refreshToken.isEmpty())
        co_return session->refreshToken;
    const auto opened =
        Crypto::Sealer(key).Open(QByteArray::fromBase64(session->sealedRefreshToken.toLatin1()),
                                 SealingPlace(session->user));
    if (!opened) {
        // The key that sealed it is gone, with the secret service or the folder that kept it.
        Log::Warning("The saved session does not open with this install's session key");
        SignOut();
        sessionLost(wasKeyDamaged ? SessionLoss::KeyDamaged : SessionLoss::KeyGone);
        throw AuthException(AuthError::InvalidUserToken, "The saved session cannot be opened");
    }
    session->refreshToken = QString::fromUtf8(*opened);
    co_return session->refreshToken;
}

Task<QByteArray> RestAuth::SessionKey() {
    if (!sessionKey) {
        // A fetch that is running is shared. One that failed is begun anew, so a later use asks
        // the store again.
        if (!obtainingKey.IsRunning())
            obtainingKey = ObtainSessionKey();
        co_await Task(obtainingKey);
    }
    co_return *sessionKey;
}

// A missing secret and a damaged one both lead to a new random key, under which tokens sealed
// earlier no longer open. When the store merely fails, this throws without making a key, so one
// that may still be there is not overwritten.
Task<> RestAuth::ObtainSessionKey() {
    SecretStore& secrets = SecretStore::Ins();
    std::optional<QByteArray> key;
    try {
        key = co_await secrets.Read(kSessionKeyName, kSessionKeySize);
    } catch (const DamagedSecretError& error) {
        Log::Warning(error.Message());
        wasKeyDamaged = true;
    } catch (const SecretStoreError& error) {
        // The next use asks again.
        Log::Warning("The session key cannot be had now: " + error.Message());
        throw;
    }
    if (!key) {
        key = Crypto::SecureRandom(kSessionKeySize);
        try {
            co_await secrets.Write(kSessionKeyName, *key);
        } catch (const SecretStoreError& error) {
            // A session is still had for this run; what is saved of one stays as it was.
            Log::Warning("The session key cannot be kept, so no session is: " + error.Message());
            isKeyKept = false;
        }
    }
    // Set after the write has been tried, so that Remember, which waits for the key, finds
    // isKeyKept settled.
    sessionKey = std::move(key);
}

Task<QString> RestAuth::RefreshIdToken() {
    const QString presented = co_await RefreshToken();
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
        // A sign-in completed meanwhile for the same user may have brought another refresh token,
        // and the refusal of the old one must not end it. After a sign-out Send throws
        // NoSignedInUser, so isOver is false and `session` is not touched.
        if (isOver && session->refreshToken == presented)
            SignOut();
        throw;
    }
}

void RestAuth::KeepIdToken(const QJsonValue& token, const QJsonValue& lifetime) {
    idToken = token.toString();
    // A lifetime of 3600 seconds counts as over after 3300, so that a token is renewed before it
    // runs out. One of 300 or less is renewed at the next use.
    idTokenExpiry =
        Clock::Ins().Now().addSecs(Json::Read<int>(lifetime) - qint64(kExpiryMarginSeconds));
}

CloudSession& RestAuth::RequireSession() {
    if (!session)
        throw AuthException(AuthError::NoSignedInUser, "Nobody is signed in");
    return *session;
}

// Saving needs the key, deleting does not: without one a session waits for RememberOnceKeyed,
// while a sign-out deletes the entry at once. A sign-out also deletes it when the key could not be
// kept.
void RestAuth::Remember() {
    if (session && !sessionKey) {
        if (!remembering.IsRunning())
            remembering = RememberOnceKeyed();
        return;
    }
    if (!isKeyKept && session)
        return;
    // A disk that is full must not keep anybody from signing in or out for this run.
    Guarded([this] {
        if (!session)
            return SaveStore::Ins().Delete(kEntry);
        // The plain refreshToken is not copied into `saved`, so it goes to the store in sealed
        // form only.
        CloudSession saved{.user = session->user,
                           .sealedRefreshToken = session->sealedRefreshToken};
        // A token that was never opened in this run is saved as it was sealed.
        if (!session->refreshToken.isEmpty())
            saved.sealedRefreshToken = QString::fromLatin1(
                Crypto::Sealer(*sessionKey)
                    .Seal(session->refreshToken.toUtf8(), SealingPlace(session->user))
                    .toBase64());
        session->sealedRefreshToken = saved.sealedRefreshToken;
        SaveStore::Ins().Save(kEntry, saved);
    });
}

Task<> RestAuth::RememberOnceKeyed() {
    co_await SessionKey();
    // Saves what the session is by now: calls that came while the key was awaited share this one
    // save, and after a sign-out it deletes the entry instead.
    Remember();
}

} // namespace zemko
