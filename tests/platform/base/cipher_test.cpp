/*
 * Holds Xxtea to fixed outputs, and Crypto::Sealer to opening a message only with the same key,
 * the same place and unchanged bytes. Both report failure as std::nullopt, which differs from an
 * empty text.
 */
#include "platform/base/crypto.h"
#include "platform/base/xxtea.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace zemko {
namespace {

TEST(Xxtea, MatchesTheWireFormat) {
    // These are 15 bytes, one fewer than the 16 of an XXTEA key, so the expected outputs also fix
    // how a short key is filled up.
    const QByteArray key = "Tq9!hW%3yL-eB^k";
    // The shortest text has two words, each the other's two neighbours in the ring.
    const struct {
        QByteArray plain;
        QByteArray base64;
    } cases[] = {
        {R"({"chat":"hello","hasBotRole":"{\"$content\":false,\"$type\":\"System.Boolean\"}",)"
         R"("requestTime":"1700000000"})",
         "Bolm8crg5KKzxpzHqbfzLy2FprsLYKaIrR8wbMAgop9ekZ7Fj9fQ6tqfkMLWzz2hqHOxT/L/UOOu0BdEkdB2DFG"
         "OE+0QP8ErIm+vYF9wXkyK0EfWKwwQSuTX9mzeKCAXOtLFivMWaZSWfKkuSKa3xw=="},
        {"ok", "rnrM7wL99rI="},
    };
    for (const auto& [plain, base64] : cases) {
        SCOPED_TRACE(plain.toStdString());
        const QByteArray encrypted = Xxtea::Encrypt(plain, key);
        EXPECT_EQ(encrypted.toBase64(), base64);
        EXPECT_EQ(Xxtea::Decrypt(encrypted, key), plain);
        EXPECT_EQ(Xxtea::Decrypt(encrypted, "another key"), std::nullopt);
        // The cipher works on whole words of 4 bytes; for "ok" this leaves 7 of 8 bytes, which
        // must be refused.
        EXPECT_EQ(Xxtea::Decrypt(encrypted.chopped(1), key), std::nullopt);
    }
}

TEST(Sealer, OpensOnlyWhatItSealedForThatPlace) {
    Crypto::Sealer sealer(Crypto::SecureRandom(32));
    QByteArray sealed = sealer.Seal("secret", "here");

    EXPECT_EQ(sealer.Open(sealed, "here"), "secret");
    EXPECT_EQ(sealer.Open(sealed, "there"), std::nullopt);
    EXPECT_EQ(sealer.Open(sealed.first(5), "here"), std::nullopt);
    EXPECT_EQ(Crypto::Sealer(Crypto::SecureRandom(32)).Open(sealed, "here"), std::nullopt);
    // One flipped bit is enough to make opening fail. This comes last because it spoils the
    // message for the other checks.
    sealed.back() ^= 1;
    EXPECT_EQ(sealer.Open(sealed, "here"), std::nullopt);
}

TEST(Sealer, KeepsItsKeyFromMessageToMessageInBothDirections) {
    const QByteArray key = Crypto::SecureRandom(32);
    Crypto::Sealer sealer(key);
    Crypto::Sealer other(key);
    for (const QByteArray text : {"first", "", "a longer third message"}) {
        const QByteArray sealed = sealer.Seal(text, "row");
        // The failed attempt comes first, to show that it does not disturb the sealer for the
        // messages that follow.
        EXPECT_EQ(sealer.Open(sealed, "elsewhere"), std::nullopt);
        EXPECT_EQ(other.Open(sealed, "row"), text);
        // The same object now opens what the other sealed, so sealing and opening take turns on
        // one key through all three rounds, the empty text included.
        EXPECT_EQ(sealer.Open(other.Seal(text, "row"), "row"), text);
    }
}

} // namespace
} // namespace zemko
