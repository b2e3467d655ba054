#include "platform/base/json.h"
#include "platform/base/xxtea.h"
#include "tests/fuzz/fuzz_target.h"

// A form as a server receives it: Base64 of XXTEA over JSON. Whatever arrives, reading it ends in
// a value or a refusal, and what is enciphered deciphers to itself.
VELA_FUZZ_TARGET(form_cipher) {
    using namespace zemko;
    const QByteArray key = "Tq9!hW%3yL-eB^k";
    const auto decoded =
        QByteArray::fromBase64Encoding(input, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded) {
        if (const auto plain = Xxtea::Decrypt(*decoded, key)) {
            try {
                Json::Parse(*plain);
            } catch (const Json::ParseError&) {
            }
        }
    }
    fuzz::Require(Xxtea::Decrypt(Xxtea::Encrypt(input, input.left(16)), input.left(16)) == input,
                  "An enciphered text does not decipher to itself");
}
