#pragma once

#include <QtGlobal>

#include <span>

namespace zemko {

/// Marsaglia's xorshift generator, for sequences that must be the same for a seed everywhere.
class FastRandom {
public:
    /// Seeded from the system's millisecond counter.
    FastRandom();
    explicit FastRandom(int seed) { Reinitialise(seed); }

    void Reinitialise(int seed);

    /// From 0 up to but excluding the greatest int.
    int Next();
    /// The upper bound is excluded. Bounds in the wrong order throw std::out_of_range.
    int Next(int upperBound);
    int Next(int lowerBound, int upperBound);

    /// From 0 up to but excluding 1.
    double NextDouble();
    quint32 NextUInt();
    /// From 0 to the greatest int.
    int NextInt() { return static_cast<int>(NextUInt() & 0x7FFFFFFF); }
    void NextBytes(std::span<quint8> buffer);
    bool NextBool();

private:
    quint32 x = 0;
    quint32 y = 0;
    quint32 z = 0;
    quint32 w = 0;
    quint32 bitBuffer = 0;
    quint32 bitMask = 1;
};

} // namespace zemko
