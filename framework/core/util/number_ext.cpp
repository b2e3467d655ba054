/*
 * Shortens large numbers for display and draws large random ones. Both ToShortString() overloads
 * turn the value into plain decimal digits, and Shorten() works on that text alone, so a double
 * far beyond qint64 takes the same path. Suffix() then names the groups of three that were cut
 * off.
 */
#include "framework/core/util/number_ext.h"

#include "platform/engine/runtime.h"

#include <climits>
#include <cmath>

namespace zemko::NumberExt {
namespace {

QString Suffix(qsizetype droppedGroups) {
    static const QStringList named{"", "K", "M", "B", "T"};
    constexpr int kLetters = 26;
    if (droppedGroups < named.size())
        return named[droppedGroups];
    // Five groups give "aa", six "ab" and 31 "ba"; the cap stops at "zz".
    const int index = std::min<int>(droppedGroups - named.size(), kLetters * kLetters - 1);
    return QString(QChar('a' + index / kLetters)) + QChar('a' + index % kLetters);
}

QString Shorten(const QString& text, int digits, int decimals) {
    if (digits < 3)
        return text;
    if (text.startsWith('-'))
        return '-' + Shorten(text.sliced(1), digits, decimals);

    // Starts with the incomplete leading group and adds whole ones while they fit. For 1234567, 3
    // digits show "1" and 6 show "1,234". Without the check for fewer than 3 digits, a text such
    // as "123456" could show no integer part.
    qsizetype shown = text.size() % 3;
    while (shown < text.size() && shown + 3 <= digits)
        shown += 3;

    QString result = text.first(shown);
    for (qsizetype position = shown - 3; position >= 1; position -= 3)
        result.insert(position, ',');
    if (decimals >= 1)
        result += '.' + text.sliced(shown).leftJustified(decimals, '0', true);
    return result + Suffix((text.size() - shown) / 3);
}

} // namespace

QString ToShortString(qint64 value, int digits, int decimals) {
    return Shorten(QString::number(value), digits, value < 1000 ? 0 : decimals);
}

QString ToShortString(double value, int digits, int decimals) {
    // Adding 0.0 turns a negative zero, as from -0.3, into a plain one, so no minus sign is shown.
    return Shorten(QString::number(std::round(value) + 0.0, 'f', 0), digits,
                   value < 1000 ? 0 : decimals);
}

double RandomValue() {
    constexpr int kLowPart = 100'000'000;
    const double high = SharedRandom().Int(0, INT_MAX);
    return high * kLowPart + SharedRandom().Int(0, INT_MAX) % kLowPart;
}

} // namespace zemko::NumberExt
