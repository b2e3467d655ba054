#pragma once

#include "platform/cloud/rest_call.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {

/// What the save store remembers of the signed-in user. The token is sealed under the session key
/// of this install, which the secret store keeps: what ships with the app cannot open it.
struct CloudSession {
    CloudUser user;
    /// In memory, the token once it is open. Saved only by versions that had no session key.
    QString refreshToken;
    /// Base64.
    QString sealedRefreshToken;
};
BOOST_DESCRIBE_STRUCT(CloudSession, (), (user, refreshToken, sealedRefreshToken))

class RestAuth final : public CloudAuth, public Trackable {
public:
    /// The secret that seals the saved session, under its name in the secret store.
    static constexpr auto kSessionKeyName = "Session key";
    static constexpr qsizetype kSessionKeySize = 32;

    explicit RestAuth(CloudSettings settings);

    std::optional<CloudUser> CurrentUser() const override;

    Task<CloudUser> SignInAnonymously() override;
    Task<CloudUser> SignIn(CloudCredential credential) override;
    Task<CloudUser> CreateUser(QString email, QString password) override;
    void SignOut() override;

    Task<> SendPasswordResetEmail(QString email) override;
    Task<QStringList> FetchProviders(QString email) override;

    Task<QString> IdToken(bool forceRefresh) override;
    bool KeepsSessions() const override { return isKeyKept; }
    Task<CloudUser> Link(CloudCredential credential) override;
    Task<> Reauthenticate(CloudCredential credential) override;
    Task<CloudUser> Reload() override;
    Task<CloudUser> UpdateProfile(QString displayName, QString photoUrl) override;
    Task<> UpdatePassword(QString password) override;
    Task<> SendEmailVerification() override;
    Task<> DeleteUser() override;

private:
    /// Throws an AuthException, also when the user has changed by the time the answer arrives.
    Task<QJsonValue> Send(HttpRequest request);
    Task<QJsonValue> Call(QString action, QJsonObject body);
    Task<QJsonValue> CallAsUser(QString action, QJsonObject body);
    Task<QJsonValue> Present(CloudCredential credential);

    /// Makes the user of an answer that holds tokens the signed-in one.
    Task<CloudUser> Adopt(QJsonValue answer);
    Task<QString> RefreshIdToken();
    void KeepIdToken(const QJsonValue& token, const QJsonValue& lifetime);
    CloudSession& RequireSession();
    /// Opens the saved token on first use.
    Task<QString> RefreshToken();
    Task<QByteArray> SessionKey();
    Task<> ObtainSessionKey();
    void Remember();
    Task<> RememberOnceKeyed();

    const CloudSettings settings;
    std::optional<CloudSession> session;
    /// Counts sign-outs and changes of user.
    int generation = 0;
    QString idToken;
    QDateTime idTokenExpiry;
    Task<QString> refreshing;
    std::optional<QByteArray> sessionKey;
    /// False when the key could not be written, and so lasts for this run alone.
    bool isKeyKept = true;
    bool wasKeyDamaged = false;
    Task<> obtainingKey;
    Task<> remembering;
};

} // namespace zemko
