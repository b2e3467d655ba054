/*
 * Checks, reshapes, localizes and formats texts. Title casing and placeholder filling both run
 * through ReplaceEach(), which rebuilds the text in one pass and leaves what lies between matches
 * as it was. The random texts share RandomText() and differ in their alphabet. Number texts use
 * the shortest digits that read back as the same double.
 */
#include "framework/core/util/string_ext.h"

#include "platform/base/json.h"
#include "platform/engine/localization.h"

#include <QLocale>
#include <QRegularExpression>

namespace zemko::StringExt {
namespace {

// The domain ends in 2 to 4 ASCII letters, or is four dotted groups of 1 to 3 digits whose values
// are not checked. With \z, a trailing line break is refused, which $ would let through.
constexpr auto theEmailPattern = R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@)"
                                 R"(((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))\z)";
constexpr QLatin1String textChars("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr QLatin1String fullChars("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

QString RandomText(QLatin1String alphabet, int length) {
    QString text;
    while (text.size() < length)
        text += alphabet[SharedRandom().Int(0, static_cast<int>(alphabet.size()))];
    return text;
}

/// `text` with each match replaced by what `replacement` makes of it.
template <class Replacement>
QString ReplaceEach(const QString& text, const QRegularExpression& pattern,
                    Replacement replacement) {
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        // Replacements go straight to the result and are not searched again, so a value that
        // itself contains "{0}" stays literal in FormatTexts().
        result += text.sliced(copied, match.capturedStart() - copied) + replacement(match);
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}

} // namespace

bool ValidateEmail(const QString& email) {
    static const QRegularExpression pattern(theEmailPattern,
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(email).hasMatch();
}

QString ToTitleCase(const QString& input) {
    static const QRegularExpression word(R"((\p{L})([\p{L}\p{M}\p{N}']*))");
    return ReplaceEach(input, word, [](const QRegularExpressionMatch& match) {
        // Words wholly in upper case are kept as abbreviations: "NASA heLLO" becomes "NASA Hello".
        return match.captured().isUpper()
                   ? match.captured()
                   : match.captured(1).toUpper() + match.captured(2).toLower();
    });
}

QString SplitTitleCase(const QString& input) {
    static const QRegularExpression capital("([A-Z])");
    // Each capital gets its own space, so "GoldCoin" becomes "Gold Coin" but "HPBar" becomes "H P
    // Bar". Trimming removes the space before a leading capital, and any outer whitespace of the
    // input.
    return QString(input).replace(capital, R"( \1)").trimmed();
}

QString RemoveSpace(QString text) {
    return text.remove(' ');
}

QString ToLocalized(const QString& keyStr) {
    return ToLocalized(keyStr, Localization::Ins().Language());
}

QString ToLocalized(const QString& keyStr, const QString& overrideLanguage) {
    if (!keyStr.startsWith("TXT_"))
        return keyStr;
    const QString text = Localization::Ins().Translate(keyStr, overrideLanguage);
    // A key without a translation is shown as itself.
    return text.isEmpty() ? keyStr : text;
}

QString RandomAlphabet(int length) {
    return RandomText(textChars, length);
}

QString RandomAlphabetWithNumber(int length) {
    return RandomText(fullChars, length);
}

QString Left(const QString& text, qsizetype length) {
    // A low surrogate just after the cut means that the cut would split a character, so the result
    // is one unit shorter. A negative length returns the whole text.
    const bool splitsPair = length > 0 && length < text.size() && text[length].isLowSurrogate();
    return text.left(splitsPair ? length - 1 : length);
}

QString ToText(float number) {
    // Widened directly, 0.1f would print as 0.10000000149011612.
    return ToText(Json::detail::ShortestDouble(number));
}

QString ToText(double number) {
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString FormatTexts(const QString& format, const QStringList& values) {
    static const QRegularExpression placeholder(R"(\{(\d+)\})");
    return ReplaceEach(format, placeholder, [&](const QRegularExpressionMatch& match) {
        // An index beyond the values keeps its placeholder: "{1} {2}" with the values a and b
        // gives "b {2}".
        return values.value(match.captured(1).toInt(), match.captured());
    });
}

} // namespace zemko::StringExt
