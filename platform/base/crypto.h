#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

struct evp_cipher_ctx_st;

namespace zemko::Crypto {

QByteArray SecureRandom(int size);

/// A 32-byte key from a password (PBKDF2-HMAC-SHA256). Slow on purpose.
QByteArray DeriveKey(const QByteArray& password, const QByteArray& salt, int iterations);

QByteArray HmacSha256(const QByteArray& key, const QByteArray& message);

/// Compares secrets in a time that does not depend on where they differ.
bool SecretsEqual(const QByteArray& left, const QByteArray& right);

/// Authenticated encryption (AES-256-GCM) under one key. For one thread at a time.
class Sealer {
public:
    explicit Sealer(QByteArray key);

    /// `context` is not stored, but opening needs the same one: it ties the result to its place.
    QByteArray Seal(const QByteArray& plain, const QByteArray& context);

    /// None when the key or the context is wrong, or the bytes were changed.
    std::optional<QByteArray> Open(const QByteArray& sealed, const QByteArray& context);

private:
    QByteArray Transform(bool encrypt, QByteArrayView nonce, QByteArrayView context,
                         QByteArrayView input);

    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> cipher;
};

} // namespace zemko::Crypto
