#pragma once

#include "platform/ports/cloud/cloud_app.h"

namespace zemko {

/// Why the authentication service refused. People see the numbers in error messages.
enum class AuthError {
    None = 0,
    Failure = 1,
    InvalidCredential = 4,
    UserDisabled = 5,
    AccountExistsWithDifferentCredentials = 6,
    OperationNotAllowed = 7,
    EmailAlreadyInUse = 8,
    RequiresRecentLogin = 9,
    CredentialAlreadyInUse = 10,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    UserNotFound = 14,
    ProviderAlreadyLinked = 15,
    InvalidUserToken = 17,
    UserTokenExpired = 18,
    NetworkRequestFailed = 19,
    UserMismatch = 22,
    WeakPassword = 23,
    NoSignedInUser = 24,
    MissingEmail = 37,
    MissingPassword = 38,
    UnverifiedEmail = 74,
    /// The service's answer grew past its size limit.
    AnswerTooLarge = 100,
};
BOOST_DESCRIBE_ENUM(AuthError, None, Failure, InvalidCredential, UserDisabled,
                    AccountExistsWithDifferentCredentials, OperationNotAllowed, EmailAlreadyInUse,
                    RequiresRecentLogin, CredentialAlreadyInUse, InvalidEmail, WrongPassword,
                    TooManyRequests, UserNotFound, ProviderAlreadyLinked, InvalidUserToken,
                    UserTokenExpired, NetworkRequestFailed, UserMismatch, WeakPassword,
                    NoSignedInUser, MissingEmail, MissingPassword, UnverifiedEmail, AnswerTooLarge)

class AuthException : public CloudError {
public:
    AuthException(AuthError code, const QString& message, int status = 0)
        : CloudError(message, status, code == AuthError::AnswerTooLarge), code(code) {}

    AuthError Code() const { return code; }

private:
    AuthError code;
};

namespace ProviderId {
inline constexpr auto kPassword = "password";
inline constexpr auto kGoogle = "google.com";
inline constexpr auto kPlayGames = "playgames.google.com";
inline constexpr auto kFacebook = "facebook.com";
inline constexpr auto kApple = "apple.com";
inline constexpr auto kGameCenter = "gc.apple.com";
} // namespace ProviderId

/// Proof of an account with a provider. It holds secrets: never log or save it.
///
/// The local services have no provider to ask, and take as a token the account's claims in JSON:
/// {"sub": "...", "email": "...", "name": "...", "picture": "..."}, of which "sub" is required.
struct CloudCredential {
    static CloudCredential Email(QString email, QString password) {
        return {.providerId = ProviderId::kPassword, .email = email, .password = password};
    }
    static CloudCredential Google(QString idToken) {
        return {.providerId = ProviderId::kGoogle, .idToken = idToken};
    }
    static CloudCredential PlayGames(QString serverAuthCode) {
        return {.providerId = ProviderId::kPlayGames, .authCode = serverAuthCode};
    }
    static CloudCredential Facebook(QString accessToken) {
        return {.providerId = ProviderId::kFacebook, .accessToken = accessToken};
    }
    static CloudCredential Apple(QString idToken, QString rawNonce, QString authCode = {}) {
        return {.providerId = ProviderId::kApple,
                .idToken = idToken,
                .authCode = authCode,
                .rawNonce = rawNonce};
    }
    static CloudCredential GameCenter(QString identityToken) {
        return {.providerId = ProviderId::kGameCenter, .idToken = identityToken};
    }

    QString providerId;
    QString idToken;
    QString accessToken;
    QString authCode;
    QString rawNonce;
    QString email;
    QString password;
};

struct CloudProviderInfo {
    QString providerId;
    QString displayName;
    QString photoUrl;
    QString email;
};
BOOST_DESCRIBE_STRUCT(CloudProviderInfo, (), (providerId, displayName, photoUrl, email))

/// A user as the service last described them.
struct CloudUser {
    QString userId;
    QString displayName;
    QString photoUrl;
    QString email;
    bool isEmailVerified = false;
    bool isAnonymous = false;
    std::vector<CloudProviderInfo> providerData;
};
BOOST_DESCRIBE_STRUCT(CloudUser, (),
                      (userId, displayName, photoUrl, email, isEmailVerified, isAnonymous,
                       providerData))

/// Why the saved session was signed out without being asked to.
enum class SessionLoss { KeyGone, KeyDamaged };

/// The cloud's accounts. The signed-in user is remembered from run to run. Tasks fail with an
/// AuthException.
class CloudAuth : public Port<CloudAuth> {
public:
    virtual std::optional<CloudUser> CurrentUser() const = 0;

    /// Keeps the signed-in user when that one is anonymous already.
    virtual Task<CloudUser> SignInAnonymously() = 0;
    virtual Task<CloudUser> SignIn(CloudCredential credential) = 0;
    /// Also signs the new user in.
    virtual Task<CloudUser> CreateUser(QString email, QString password) = 0;
    /// Calls that are under way fail, and cannot bring the user back.
    virtual void SignOut() = 0;

    virtual Task<> SendPasswordResetEmail(QString email) = 0;
    /// The ids of the providers that this address signs in with.
    virtual Task<QStringList> FetchProviders(QString email) = 0;

    // These act on the signed-in user, and fail with NoSignedInUser when there is none.

    /// Unless forced, a token that is still valid is handed out again.
    virtual Task<QString> IdToken(bool forceRefresh) = 0;
    /// The user id stays. Fails with CredentialAlreadyInUse when another user has that account.
    virtual Task<CloudUser> Link(CloudCredential credential) = 0;
    virtual Task<> Reauthenticate(CloudCredential credential) = 0;
    /// Asks the service again, for example whether the address has been verified.
    virtual Task<CloudUser> Reload() = 0;
    virtual Task<CloudUser> UpdateProfile(QString displayName, QString photoUrl) = 0;
    virtual Task<> UpdatePassword(QString password) = 0;
    virtual Task<> SendEmailVerification() = 0;
    virtual Task<> DeleteUser() = 0;

    /// False when a session cannot be remembered past this run.
    virtual bool KeepsSessions() const { return true; }

    /// Somebody signed in or out.
    Event<> stateChanged;
    /// The saved session could not be opened, and so was signed out.
    Event<SessionLoss> sessionLost;
};

} // namespace zemko
