/*
 * Issues and checks signed tokens, with one key that the constructor loads from the store before
 * either can happen. Issue and Verify share Sign and the same Base64 form, so a token verifies
 * only if its first two parts are unchanged. The clock is held by reference and must outlive this
 * object.
 */
#include "services/host/id_tokens.h"

#include "platform/base/crypto.h"

namespace zemko::services {
namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray Encode(const QJsonObject& part) {
    return Json::Print(part).toBase64(kBase64Url);
}

} // namespace

QString RandomId(int length) {
    QByteArray id;
    // 48 bytes make 64 characters with no padding, but dropping "+" and "/" may leave fewer, so it
    // repeats until there are enough.
    while (id.size() < length)
        id += Crypto::SecureRandom(48).toBase64().replace('+', "").replace('/', "");
    return id.left(length);
}

IdTokens::IdTokens(Store& store, const ServerClock& clock) : clock(clock) {
    store.Execute("CREATE TABLE IF NOT EXISTS signing_key (id INTEGER PRIMARY KEY, key TEXT)");
    // Ignored when row 1 exists, so the first key stays and tokens outlive a restart.
    store.Execute("INSERT OR IGNORE INTO signing_key VALUES (1, ?)", {RandomId(64)});
    key = store.Text("SELECT key FROM signing_key").value().toUtf8();
}

QString IdTokens::Issue(const Identity& identity) const {
    const qint64 now = clock.Now().toSecsSinceEpoch();
    const QByteArray content = Encode({{"alg", "HS256"}, {"typ", "JWT"}}) + '.' +
                               Encode({{"aud", kProjectId},
                                       {"sub", identity.userId},
                                       {"name", identity.name},
                                       {"email", identity.email},
                                       {"email_verified", identity.emailVerified},
                                       {"iat", now},
                                       {"exp", now + kLifetimeSeconds},
                                       {"jti", RandomId(12)}});
    return content + '.' + Sign(content);
}

Identity IdTokens::Verify(const QString& token) const {
    const QByteArrayList parts = token.toUtf8().split('.');
    // The signature is checked before the claims are parsed, so that TokenError(true) is thrown
    // only for a token signed with this key.
    if (parts.size() != 3 || !Crypto::SecretsEqual(parts[2], Sign(parts[0] + '.' + parts[1])))
        throw TokenError(false);
    const QJsonValue claims = Json::Parse(QByteArray::fromBase64(parts[1], kBase64Url));
    const QDateTime expires = QDateTime::fromSecsSinceEpoch(claims["exp"].toInteger(), Qt::UTC);
    // A token issued at second 1000 expires at 4600, and is refused from that very second on.
    if (expires <= clock.Now())
        throw TokenError(true);
    return {claims["sub"].toString(), claims["name"].toString(), claims["email"].toString(),
            claims["email_verified"].toBool(), expires};
}

QByteArray IdTokens::Sign(const QByteArray& content) const {
    return Crypto::HmacSha256(key, content).toBase64(kBase64Url);
}

} // namespace zemko::services
