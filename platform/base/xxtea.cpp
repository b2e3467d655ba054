#include "platform/base/xxtea.h"

#include <QtEndian>

#include <vector>

namespace zemko::Xxtea {
namespace {

using Words = std::vector<quint32>;

constexpr quint32 kDelta = 0x9E3779B9;

Words ToWords(const QByteArray& bytes, qsizetype count) {
    Words words(count);
    qFromLittleEndian<quint32>(bytes.leftJustified(count * 4, '\0', true).constData(), count,
                               words.data());
    return words;
}

QByteArray ToBytes(const Words& words) {
    QByteArray bytes(std::ssize(words) * 4, Qt::Uninitialized);
    qToLittleEndian<quint32>(words.data(), std::ssize(words), bytes.data());
    return bytes;
}

quint32 Cycles(const Words& block) {
    return 6 + 52 / block.size();
}

/// What one cycle adds to the word at `index`, from its two neighbours in the ring: `z` before it
/// and `y` after it.
quint32 Mix(quint32 z, quint32 y, std::size_t index, quint32 sum, const Words& key) {
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^
           ((sum ^ y) + (key[(index ^ sum >> 2) & 3] ^ z));
}

// The neighbours of the first and the last word wrap around the ring; the words between are
// taken without a division each, which a picture's form of a million words needs six times.
void EncryptCycle(Words& block, quint32 sum, const Words& key) {
    const std::size_t last = block.size() - 1;
    block[0] += Mix(block[last], block[1], 0, sum, key);
    for (std::size_t index = 1; index < last; ++index)
        block[index] += Mix(block[index - 1], block[index + 1], index, sum, key);
    block[last] += Mix(block[last - 1], block[0], last, sum, key);
}

void DecryptCycle(Words& block, quint32 sum, const Words& key) {
    const std::size_t last = block.size() - 1;
    block[last] -= Mix(block[last - 1], block[0], last, sum, key);
    for (std::size_t index = last - 1; index > 0; --index)
        block[index] -= Mix(block[index - 1], block[index + 1], index, sum, key);
    block[0] -= Mix(block[last], block[1], 0, sum, key);
}

} // namespace

QByteArray Encrypt(const QByteArray& plain, const QByteArray& key) {
    if (plain.isEmpty())
        return {};
    const Words keyWords = ToWords(key, 4);
    Words block = ToWords(plain, (plain.size() + 3) / 4);
    block.push_back(plain.size());
    for (quint32 cycle = 1; cycle <= Cycles(block); ++cycle)
        EncryptCycle(block, cycle * kDelta, keyWords);
    return ToBytes(block);
}

std::optional<QByteArray> Decrypt(const QByteArray& encrypted, const QByteArray& key) {
    if (encrypted.isEmpty())
        return QByteArray();
    if (encrypted.size() < 8 || encrypted.size() % 4 != 0)
        return std::nullopt;
    const Words keyWords = ToWords(key, 4);
    Words block = ToWords(encrypted, encrypted.size() / 4);
    for (quint32 cycle = Cycles(block); cycle > 0; --cycle)
        DecryptCycle(block, cycle * kDelta, keyWords);
    const qsizetype length = block.back();
    if ((length + 3) / 4 != std::ssize(block) - 1)
        return std::nullopt;
    return ToBytes(block).first(length);
}

} // namespace zemko::Xxtea
