/*
 * Keeps accounts as JSON documents, with side tables that find them by sign-in provider or by
 * secret. `Save` writes the document and its provider rows together, and the lookups join a side
 * table back to the document through `Query`. A secret is handed out once by `IssueSecret` and
 * stored only as a digest, so `FindBySecret` digests what it is given and compares that. Passwords
 * go through `HashPassword` first, and `SetPassword` takes the finished hash.
 */
#include "services/cloud/account_store.h"

#include "platform/base/crypto.h"

#include <QCryptographicHash>

namespace zemko::services {
namespace {

constexpr int kMailLinkDays = 3;

// There is no salt because the digest is the key that a secret is looked up by: the same secret
// must always give the same bytes.
QByteArray Digest(const QString& secret) {
    return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256);
}

// The hex form contains no colon, so it can stand as the last part of the stored hash.
QByteArray Derive(const QString& password, const QString& salt, int iterations) {
    return Crypto::DeriveKey(password.toUtf8(), salt.toUtf8(), iterations).toHex();
}

} // namespace

// The pointer leads into this account's own list, so it is valid only while the account lives and
// the list is unchanged.
const ProviderAccount* Account::Provider(const QString& providerId) const {
    const auto found =
        std::ranges::find(providerUserInfo, providerId, &ProviderAccount::providerId);
    return found == providerUserInfo.end() ? nullptr : &*found;
}

AccountStore::AccountStore(Host& host) : host(host) {
    host.store.Execute("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, account TEXT)");
    // The key allows one account for each identity at a provider.
    host.store.Execute("CREATE TABLE IF NOT EXISTS account_providers (provider TEXT, raw_id TEXT, "
                       "email TEXT, user TEXT, PRIMARY KEY (provider, raw_id))");
    host.store.Execute("CREATE TABLE IF NOT EXISTS account_secrets (digest BLOB PRIMARY KEY, "
                       "purpose INTEGER, user TEXT, expires INTEGER)");
}

std::optional<Account> AccountStore::Find(const QString& userId) {
    return Query("SELECT account FROM accounts WHERE id = ?", {userId});
}

std::optional<Account> AccountStore::FindByProvider(const QString& providerId,
                                                    const QString& rawId) {
    return Query("SELECT account FROM accounts JOIN account_providers ON user = id "
                 "WHERE provider = ? AND raw_id = ?",
                 {providerId, rawId});
}

QStringList AccountStore::ProvidersOf(const QString& email) {
    // group_concat gives one row even when nothing matches. Splitting an empty text would leave
    // one empty name, so empty parts are skipped and an unknown address gives an empty list.
    return host.store
        .Text("SELECT group_concat(DISTINCT provider) FROM account_providers WHERE email = ?",
              {email})
        .value()
        .split(',', Qt::SkipEmptyParts);
}

void AccountStore::Save(const Account& account) {
    host.store.Transact([&](Database& database) {
        database.Execute("REPLACE INTO accounts VALUES (?, ?)",
                         {account.localId, QString::fromUtf8(Json::Serialize(account))});
        // If another account held the same provider and raw id, REPLACE hands the row over to this
        // one.
        for (const ProviderAccount& provider : account.providerUserInfo) {
            database.Execute(
                "REPLACE INTO account_providers VALUES (?, ?, ?, ?)",
                {provider.providerId, provider.rawId, provider.email, account.localId});
        }
    });
}

void AccountStore::Delete(const QString& userId) {
    host.store.Transact([&](Database& database) {
        database.Execute("DELETE FROM accounts WHERE id = ?", {userId});
        // ProvidersOf reads this table without joining the accounts, so a row left behind would
        // still name a provider for the address.
        database.Execute("DELETE FROM account_providers WHERE user = ?", {userId});
        database.Execute("DELETE FROM account_secrets WHERE user = ?", {userId});
    });
}

QString AccountStore::HashPassword(const QString& password) const {
    if (password.isEmpty())
        throw HttpError(400, "MISSING_PASSWORD");
    if (password.size() < kMinPasswordLength)
        throw HttpError(400, "WEAK_PASSWORD : Password should be at least 6 characters");
    // The iteration count is stored with the hash, as in "1000:salt:hex", so hashes made under an
    // earlier setting still match after the option changes.
    const int iterations = host.options.passwordIterations;
    const QString salt = RandomId();
    return QString::number(iterations) + ':' + salt + ':' + Derive(password, salt, iterations);
}

bool AccountStore::PasswordMatches(const QString& password, const QString& hash) {
    const QStringList parts = hash.split(':');
    // A hash without exactly three parts, such as the empty one of an account with no password,
    // matches nothing. Salt and count come from the stored hash, not from the current options.
    return parts.size() == 3 &&
           Crypto::SecretsEqual(parts[2].toUtf8(), Derive(password, parts[1], parts[0].toInt()));
}

// The whole account is saved, so it should be freshly read. Refresh and reset secrets are deleted
// with the change, which ends old sessions and open reset links; verification links stay valid.
void AccountStore::SetPassword(Account& account, const QString& hash) {
    account.passwordHash = hash;
    host.store.Transact([&](Database& database) {
        // Save opens a transaction of its own inside this one, so Transact has to allow nesting.
        Save(account);
        database.Execute("DELETE FROM account_secrets WHERE user = ? AND purpose != ?",
                         {account.localId, int(Purpose::VerifyEmail)});
    });
}

QString AccountStore::IssueSecret(const QString& userId, Purpose purpose) {
    const QString secret = RandomId(48);
    // A refresh secret gets NULL and never expires by time; mail links end three days from now.
    const SqlValue expires = purpose == Purpose::Refresh
                                 ? SqlValue(nullptr)
                                 : host.clock.Now().addDays(kMailLinkDays).toSecsSinceEpoch();
    host.store.Execute("INSERT INTO account_secrets VALUES (?, ?, ?, ?)",
                       {Digest(secret), int(purpose), userId, expires});
    // The plain secret leaves here for the only time; it cannot be read back from the table.
    return secret;
}

std::optional<Account> AccountStore::FindBySecret(const QString& secret, Purpose purpose) {
    // The purpose is part of the match, so a verification code cannot open the reset page. A link
    // is dead from the very second stored in `expires`.
    return Query("SELECT account FROM accounts JOIN account_secrets ON user = id "
                 "WHERE digest = ? AND purpose = ? AND (expires IS NULL OR expires > ?)",
                 {Digest(secret), int(purpose), host.clock.Now().toSecsSinceEpoch()});
}

// The statement must select the account's JSON as its result; no row means no account.
std::optional<Account> AccountStore::Query(std::string_view sql, Database::Arguments arguments) {
    const auto text = host.store.Text(sql, arguments);
    return text ? std::optional(Json::Deserialize<Account>(text->toUtf8())) : std::nullopt;
}

} // namespace zemko::services
