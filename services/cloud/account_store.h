#pragma once

#include "services/host/host.h"

namespace zemko::services {

/// An account with a sign-in provider. The field names are the protocol's.
struct ProviderAccount {
    QString providerId;
    QString rawId;
    QString email;
    QString displayName;
    QString photoUrl;
};
BOOST_DESCRIBE_STRUCT(ProviderAccount, (), (providerId, rawId, email, displayName, photoUrl))

struct Account {
    const ProviderAccount* Provider(const QString& providerId) const;

    QString localId;
    QString email;
    bool emailVerified = false;
    QString displayName;
    QString photoUrl;
    /// A password counts as the provider "password", whose raw id is the address.
    std::vector<ProviderAccount> providerUserInfo;
    QString passwordHash;
};
BOOST_DESCRIBE_STRUCT(Account, (),
                      (localId, email, emailVerified, displayName, photoUrl, providerUserInfo,
                       passwordHash))

inline const QString kPasswordProvider = "password";

/// The accounts, and the secrets that stand for one. Of passwords and secrets only hashes are kept.
class AccountStore {
public:
    enum class Purpose { Refresh, VerifyEmail, ResetPassword };
    /// The fewest characters of a password.
    static constexpr int kMinPasswordLength = 6;

    explicit AccountStore(Host& host);

    std::optional<Account> Find(const QString& userId);
    std::optional<Account> FindByProvider(const QString& providerId, const QString& rawId);
    QStringList ProvidersOf(const QString& email);
    void Save(const Account& account);
    void Delete(const QString& userId);

    /// Slow, so call it outside a transaction. Refuses a password that is too short.
    QString HashPassword(const QString& password) const;
    static bool PasswordMatches(const QString& password, const QString& hash);
    /// Saves the account with that password. Its sessions and reset links end.
    void SetPassword(Account& account, const QString& hash);

    QString IssueSecret(const QString& userId, Purpose purpose);
    /// None when the secret is unknown, revoked or expired.
    std::optional<Account> FindBySecret(const QString& secret, Purpose purpose);

private:
    std::optional<Account> Query(std::string_view sql, Database::Arguments arguments);

    Host& host;
};

} // namespace zemko::services
