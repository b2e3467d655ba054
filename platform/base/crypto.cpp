/*
 * Wraps OpenSSL for random bytes, password keys, message digests and sealed messages. A failed
 * library call throws through Require(), except the final step of Open(), where failure means that
 * the message does not match. Seal() and Open() share Transform() and one cipher context, which
 * keeps the key between messages, so each must finish its message before the next begins.
 */
#include "platform/base/crypto.h"

#include "platform/base/error.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace zemko::Crypto {
namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

const unsigned char* In(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded) {
    if (!succeeded)
        throw Error("The cryptography library failed");
}

} // namespace

QByteArray SecureRandom(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    Require(RAND_bytes(Out(bytes), size) == 1);
    return bytes;
}

QByteArray DeriveKey(const QByteArray& password, const QByteArray& salt, int iterations) {
    QByteArray key(kKeySize, Qt::Uninitialized);
    Require(PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), In(salt),
                              int(salt.size()), iterations, EVP_sha256(), kKeySize, Out(key)));
    return key;
}

QByteArray HmacSha256(const QByteArray& key, const QByteArray& message) {
    QByteArray digest(EVP_MD_size(EVP_sha256()), Qt::Uninitialized);
    // HMAC() returns a pointer, null on failure, which converts to the bool that Require() takes.
    Require(HMAC(EVP_sha256(), key.constData(), int(key.size()), In(message), message.size(),
                 Out(digest), nullptr));
    return digest;
}

bool SecretsEqual(const QByteArray& left, const QByteArray& right) {
    // Sizes are compared first, because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    return left.size() == right.size() &&
           CRYPTO_memcmp(left.constData(), right.constData(), left.size()) == 0;
}

Sealer::Sealer(QByteArray key) : cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so a shorter key would
    // be read past its end.
    Require(cipher && key.size() == kKeySize);
    // The key is expanded once here; each message then sets only its nonce and direction, which
    // matters when a list of 20,000 rows is opened.
    Require(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), nullptr, 1));
}

QByteArray Sealer::Seal(const QByteArray& plain, const QByteArray& context) {
    // GCM must not use a nonce twice under one key, so each message draws a new one.
    const QByteArray nonce = SecureRandom(kNonceSize);
    const QByteArray body = Transform(true, nonce, context, plain);
    QByteArray tag(kTagSize, Qt::Uninitialized);
    int size = 0;
    Require(EVP_CipherFinal_ex(cipher.get(), nullptr, &size));
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
    // The layout that Open() cuts apart: 12 bytes of nonce, 16 of tag, then the body, as long as
    // the plain bytes. Sealing 5 bytes gives 33.
    return nonce + tag + body;
}

std::optional<QByteArray> Sealer::Open(const QByteArray& sealed, const QByteArray& context) {
    // Exactly 28 bytes is still valid: an empty message.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const QByteArrayView bytes = sealed;
    QByteArray plain =
        Transform(false, bytes.first(kNonceSize), context, bytes.sliced(kNonceSize + kTagSize));
    QByteArray tag = sealed.sliced(kNonceSize, kTagSize);
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
    int size = 0;
    // The tag is compared only here. Until then `plain` is unverified, so it must not leave this
    // method earlier.
    if (EVP_CipherFinal_ex(cipher.get(), nullptr, &size) != 1)
        return std::nullopt;
    return plain;
}

QByteArray Sealer::Transform(bool encrypt, QByteArrayView nonce, QByteArrayView context,
                             QByteArrayView input) {
    QByteArray output(input.size(), Qt::Uninitialized);
    int size = 0;
    // A null cipher and key keep those set in the constructor; only the nonce and direction
    // change.
    Require(EVP_CipherInit_ex(cipher.get(), nullptr, nullptr, nullptr, In(nonce), encrypt));
    // A null output marks the bytes as authenticated only. GCM needs them before any of the input.
    if (!context.isEmpty())
        Require(EVP_CipherUpdate(cipher.get(), nullptr, &size, In(context), int(context.size())));
    if (!input.isEmpty())
        Require(EVP_CipherUpdate(cipher.get(), Out(output), &size, In(input), int(input.size())));
    return output;
}

} // namespace zemko::Crypto
