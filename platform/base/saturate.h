#pragma once

#include <limits>

namespace zemko {

/// Converts like static_cast, but a value beyond T's range gives the nearest end, and NaN gives 0.
template <class T, class From>
constexpr T Saturate(From value) {
    using Limits = std::numeric_limits<T>;
    // A long double holds every 64-bit number exactly.
    const auto exact = static_cast<long double>(value);
    if (exact != exact)
        return 0;
    if (exact <= Limits::lowest())
        return Limits::lowest();
    return exact >= Limits::max() ? Limits::max() : static_cast<T>(value);
}

} // namespace zemko
