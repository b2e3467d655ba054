#pragma once

#include <QString>

namespace zemko::NumberExt {

/// The short text of a counter: at most `digits` integer digits with thousands separators, then
/// `decimals` truncated places (none below 1000) and a suffix: K, M, B, T, aa, ab and so on.
/// 1234567 with 3 and 2 gives "1.23M". With fewer than 3 digits the number is not shortened.
QString ToShortString(qint64 value, int digits, int decimals = 0);
QString ToShortString(double value, int digits, int decimals = 0);
inline QString ToShortString(int value, int digits, int decimals = 0) {
    return ToShortString(qint64(value), digits, decimals);
}

/// A random whole number of up to 18 digits.
double RandomValue();

} // namespace zemko::NumberExt
