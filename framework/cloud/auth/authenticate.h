#pragma once

#include "framework/cloud/auth/auth_type.h"
#include "platform/ports/accounts/game_services.h"
#include "platform/ports/cloud/cloud_auth.h"

#include <map>

namespace zemko {

struct UpdatePasswordResult {
    bool success = false;
    /// The service's error code in decimal, or "Unknown error"; empty on success.
    QString error;
};

/// The one way to sign in, link accounts and sign out. It does not decide when to.
class Authenticate {
public:
    using AuthenicateEvent = Event<const CloudUser&>;
    /// None when the user did not get signed in with the provider.
    using CredentialTask = Task<std::optional<CloudCredential>>;

    static CloudAuth& Auth() { return CloudAuth::Ins(); }

    static AuthenicateEvent& authenticateSuccess() { return State::Ins().authenticateSuccess; }
    static Event<AuthError>& authenticateFailed() { return State::Ins().authenticateFailed; }
    static AuthenicateEvent& linkAccountSuccess() { return State::Ins().linkAccountSuccess; }
    /// Carries the user who was signed in when the link started.
    static AuthenicateEvent& linkAccountFailed() { return State::Ins().linkAccountFailed; }

    /// That of the last provider sign-in or link. It is kept after a failed link, so that the
    /// caller can sign in with that account instead.
    static std::optional<CloudCredential>& Credential() { return State::Ins().credential; }
    static bool& Linking() { return State::Ins().linking; }
    /// The address that Google or Apple reported last.
    static QString& LinkingEmail() { return State::Ins().linkingEmail; }

    /// True when a sign-in that failed with `code` is better told as a full or read-only disk: the
    /// service gave no reason of its own, and the disk is failing.
    static bool DiskAtFault(AuthError code);

    /// These two never throw, and end in authenticateSuccess() or authenticateFailed().
    static Task<> Login(AuthType type);
    /// An unverified user gets UnverifiedEmail, but stays signed in with the service.
    static Task<> LoginWithEmail(QString email, QString password);
    /// Raises authenticateSuccess(). A failure is thrown, and raises nothing.
    static Task<> LoginWithCredential(std::optional<CloudCredential> credential);

    /// Ends in one of the two link events. Does nothing while another link is under way, and throws
    /// for `Anonymous` and when nobody is signed in.
    static Task<> LinkAccount(AuthType type);
    /// Only logs the providers of a verified user's address.
    static Task<> UnlinkAccount();

    /// Also signs the user in, and sends the verification mail.
    static Task<CloudUser> CreateUserWithEmailAndPassword(QString email, QString password);
    static Task<> SendPasswordResetEmail(const QString& email);
    static Task<> ReauthenticateWithPassword(QString password);
    /// Never throws.
    static Task<UpdatePasswordResult> UpdatePasswordAsync(QString password);
    /// Gives a user without a name the name and photo of their first provider.
    static Task<CloudUser> UpdateUserProfile(CloudUser user);

    /// Leaves Facebook and Apple signed in, and raises nothing.
    static void Logout();
    /// Always fails: an app deletes accounts through its own backend.
    static Task<bool> DeleteAccount();

    /// The Play Games player.
    static Task<LocalUser> LoadSocialUser();

    static CredentialTask GetGoogleCredential();
    static CredentialTask GetPlayGamesCredential();
    static CredentialTask GetFacebookCredential();
    static CredentialTask GetAppleCredential();
    static CredentialTask GetGameCenterCredential();
    static void GoogleAccountLogout();
    static void AppleAccountLogout();

private:
    struct State : Service<State> {
        AuthenicateEvent authenticateSuccess;
        Event<AuthError> authenticateFailed;
        AuthenicateEvent linkAccountSuccess;
        AuthenicateEvent linkAccountFailed;
        std::optional<CloudCredential> credential;
        QString linkingEmail;
        bool linking = false;
    };

    static const std::map<AuthType, CredentialTask (*)()> credentialCreators;
    static const std::map<AuthType, void (*)()> authTypeLogouts;

    static Task<> Report(Task<CloudUser> signIn);
    static Task<CloudUser> SignInWithProvider(AuthType type);
    static Task<CloudUser> SignInWithEmail(QString email, QString password);
    static Task<CloudUser> LinkProvider(AuthType type, CloudCredential credential);
    static CredentialTask RequestCredential(AuthType type);
};

} // namespace zemko
