#pragma once

#include <QStringList>

#include <concepts>

namespace zemko::StringExt {

bool ValidateEmail(const QString& email);

/// "hello wORLD" becomes "Hello World"; a word in capitals stays as it is.
QString ToTitleCase(const QString& input);
/// "TokenCredit" becomes "Token Credit".
QString SplitTitleCase(const QString& input);
QString RemoveSpace(QString text);

/// The translation of a "TXT_" id, or the id when there is none. Any other text passes unchanged.
QString ToLocalized(const QString& keyStr);
QString ToLocalized(const QString& keyStr, const QString& overrideLanguage);

/// Draws from A to Z.
QString RandomAlphabet(int length);
/// Draws from A to Z and 0 to 9.
QString RandomAlphabetWithNumber(int length);

/// At most `length` UTF-16 units from the start, never ending inside a surrogate pair.
QString Left(const QString& text, qsizetype length);

/// The plain text of a value. Numbers use "." and no exponent; flags are "True" and "False".
inline QString ToText(const QString& text) {
    return text;
}
QString ToText(float number);
QString ToText(double number);
template <std::integral T>
QString ToText(T value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else
        return QString::number(value);
}

/// Replaces {0}, {1} and so on. What is put in is not searched again.
QString FormatTexts(const QString& format, const QStringList& values);

template <class... Values>
QString Format(const QString& format, const Values&... values) {
    return FormatTexts(format, {ToText(values)...});
}

} // namespace zemko::StringExt
