#pragma once

#include "framework/core/util/string_ext.h"
#include "platform/base/json.h"

#include <optional>
#include <vector>

namespace zemko {

/// A name or a value of a request.
class FormValue {
public:
    /// A missing value: empty in an address, a failure in a form.
    FormValue(std::nullptr_t = nullptr) {}
    FormValue(QString text) : text(text), wireText(std::move(text)), isText(true) {}
    FormValue(const char* text) : FormValue(QString::fromUtf8(text)) {}
    FormValue(const QStringList& texts);
    FormValue(bool flag);

    template <class Number>
        requires std::is_arithmetic_v<Number>
    FormValue(Number number) : text(StringExt::ToText(number)), wireText(text) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    FormValue(Enum value) : text(EnumName(value)), wireText(text) {}

    bool IsText() const { return isText; }
    /// As it stands in an address or in the log.
    const QString& Text() const { return text; }
    /// As it stands in a form; none for a missing value.
    const std::optional<QString>& WireText() const { return wireText; }

private:
    QString text;
    std::optional<QString> wireText;
    bool isText = false;
};

/// Name, value, name, value and so on. A last name without a value is ignored.
using PairList = std::vector<FormValue>;

/// A JSON string in printable ASCII, which is how the servers expect it.
QString QuoteJson(const QString& text);

} // namespace zemko
