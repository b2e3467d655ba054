#include "framework/core/net/form_value.h"

namespace zemko {

FormValue::FormValue(const QStringList& texts) {
    QStringList quoted;
    std::ranges::transform(texts, std::back_inserter(quoted), QuoteJson);
    wireText = text = '[' + quoted.join(',') + ']';
}

// The servers read a flag in this wrapped form only.
FormValue::FormValue(bool flag)
    : text(StringExt::ToText(flag)),
      wireText(
          QString(R"({"$content":%1,"$type":"System.Boolean"})").arg(flag ? "true" : "false")) {}

QString QuoteJson(const QString& text) {
    constexpr QStringView kEscaped = u"\"\\\b\t\n\f\r";
    constexpr QStringView kLetters = u"\"\\btnfr";
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    // Runs of what stands as it is are copied whole: a picture in base 64 is megabytes of them.
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (unit >= ' ' && unit <= '~' && unit != '"' && unit != '\\')
            continue;
        quoted += QStringView(text).sliced(runStart, at - runStart);
        runStart = at + 1;
        if (const qsizetype known = kEscaped.indexOf(unit); known >= 0)
            quoted.append('\\').append(kLetters[known]);
        else
            quoted += QString("\\u%1").arg(uint(unit.unicode()), 4, 16, QChar('0'));
    }
    quoted += QStringView(text).sliced(runStart);
    quoted += '"';
    return quoted;
}

} // namespace zemko
