#pragma once

#include <QtGlobal>

#include <random>

namespace zemko {

/// Random draws for play and looks, repeatable from a seed. Secrets use Crypto::SecureRandom.
class RandomSource {
public:
    RandomSource() : engine(std::random_device()()) {}
    explicit RandomSource(quint64 seed) : engine(seed) {}

    void Seed(quint64 seed) { engine.seed(seed); }

    /// From `min` up to but excluding `max`; `min` when that range is empty.
    int Int(int min, int max) {
        return min < max ? std::uniform_int_distribution(min, max - 1)(engine) : min;
    }

    /// From `min` to `max`, both included.
    float Float(float min, float max) {
        constexpr int steps = 1 << 24;
        return static_cast<float>(min + (double(max) - min) * Int(0, steps + 1) / steps);
    }

    /// From 0 up to but excluding 1.
    double Unit() { return static_cast<double>(engine() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 engine;
};

} // namespace zemko
