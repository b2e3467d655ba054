/*
 * Turns one stream of 32-bit words into ints, doubles, bytes and bools. After seeding, the state
 * advances only in NextUInt(), and the other draws are built on it, so an added or dropped call
 * changes what later ones return. An int or a double takes at least one whole word, a bool a
 * single bit.
 */
#include "framework/core/util/fast_random.h"

#include <QDeadlineTimer>

#include <climits>
#include <stdexcept>

namespace zemko {
namespace {

constexpr double REAL_UNIT_INT = 0x1p-31;
constexpr double REAL_UNIT_UINT = 0x1p-32;
constexpr quint32 Y = 842502087;
constexpr quint32 Z = 3579807591;
constexpr quint32 W = 273326509;

} // namespace

FastRandom::FastRandom() : FastRandom(static_cast<int>(QDeadlineTimer::current().deadline())) {}

void FastRandom::Reinitialise(int seed) {
    x = static_cast<quint32>(seed);
    // These are fixed and non-zero, so even seed 0 cannot leave all four words zero, a state from
    // which xorshift yields nothing but zeros.
    y = Y;
    z = Z;
    w = W;
}

int FastRandom::Next() {
    int value = NextInt();
    while (value == INT_MAX)
        value = NextInt();
    return value;
}

int FastRandom::Next(int upperBound) {
    if (upperBound < 0)
        throw std::out_of_range("upperBound must be >=0");
    return Next(0, upperBound);
}

int FastRandom::Next(int lowerBound, int upperBound) {
    if (lowerBound > upperBound)
        throw std::out_of_range("upperBound must be >=lowerBound");
    const qint64 length = qint64(upperBound) - lowerBound;
    const double unit = length <= INT_MAX ? NextDouble() : REAL_UNIT_UINT * NextUInt();
    // Truncating the offset before adding the lower bound keeps negative ranges even: Next(-5, 5)
    // with a unit of 0.25 gives -5 + 2 = -3.
    return static_cast<int>(lowerBound + static_cast<qint64>(unit * static_cast<double>(length)));
}

double FastRandom::NextDouble() {
    return REAL_UNIT_INT * NextInt();
}

quint32 FastRandom::NextUInt() {
    const quint32 t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    return w = (w ^ (w >> 19)) ^ (t ^ (t >> 8));
}

void FastRandom::NextBytes(std::span<quint8> buffer) {
    quint32 word = 0;
    for (std::size_t index = 0; index < buffer.size(); ++index) {
        word = index % 4 == 0 ? NextUInt() : word >> 8;
        buffer[index] = static_cast<quint8>(word);
    }
}

bool FastRandom::NextBool() {
    // A mask of 1 means that the last bit was handed out, or that none was drawn yet.
    if (bitMask == 1) {
        bitBuffer = NextUInt();
        bitMask = 0x80000000;
    } else {
        bitMask >>= 1;
    }
    return (bitBuffer & bitMask) == 0;
}

} // namespace zemko
