/*
 * Holds a number as either an int or a float and gives it strict casts, lenient conversions,
 * arithmetic and a JSON form. The casts throw on the wrong type, while the As functions go through
 * a double and take both. Sums and differences meet in Combine(), which casts the right operand
 * strictly, so the left one sets the type of the result.
 */
#include "framework/data/definitions/stat_value.h"

#include "framework/core/util/string_ext.h"
#include "platform/base/saturate.h"

#include <bit>
#include <cmath>

namespace zemko {

InvalidCastError::InvalidCastError(const QString& valueKind, const QString& wanted,
                                   const QString& held)
    : Error(QString("Cannot cast this %1 instance into %2, because it contains a %3 value.")
                .arg(valueKind, wanted, held)) {}

StatValue::operator int() const {
    if (type() != StatValueType::Int)
        throw InvalidCastError("StatValue", "an integer", EnumName(type()));
    return std::get<int>(value);
}

StatValue::operator float() const {
    if (type() != StatValueType::Float)
        throw InvalidCastError("StatValue", "a float", EnumName(type()));
    return std::get<float>(value);
}

int StatValue::AsInt() const {
    return Saturate<int>(AsDouble());
}

double StatValue::AsDouble() const {
    return std::visit([](auto number) -> double { return number; }, value);
}

StatValue StatValue::As(StatValueType wanted) const {
    return wanted == StatValueType::Float ? StatValue(AsFloat()) : StatValue(AsInt());
}

int StatValue::GetHashCode() const {
    // Hashes the raw bits without the type, so the int 1065353216 and the float 1.0 share a hash
    // though they are not equal.
    return std::visit([](auto number) { return std::bit_cast<int>(number); }, value);
}

QString StatValue::ToString() const {
    return std::visit([](auto number) { return StringExt::ToText(number); }, value);
}

// `sign` is 1 or -1. For ints, 2147483647 + 1 is 2147483648 as a double and saturates back to
// 2147483647.
StatValue StatValue::Combine(const StatValue& other, int sign) const {
    // A double holds the sum of two ints exactly.
    if (type() == StatValueType::Int)
        return Saturate<int>(AsDouble() + sign * double(static_cast<int>(other)));
    return Saturate<float>(AsDouble() + sign * double(static_cast<float>(other)));
}

QJsonValue Json::Codec<StatValue>::Write(const StatValue& value) {
    if (value.type() == StatValueType::Int)
        return value.AsInt();
    return QJsonObject{{"Float", Json::Write(value.AsFloat())}};
}

bool Json::Codec<StatValue>::Read(const QJsonValue& json, StatValue& value, Reader& reader) {
    double number = 0;
    if (!reader.Read(json.isObject() ? json["Float"] : json, number))
        return false;
    // A bare number is an Int only if it survives the conversion: 3 does, 2.5 does not, and
    // 3000000000 saturates to 2147483647, differs and stays a Float.
    const bool isInt = !json.isObject() && !std::isnan(number) && Saturate<int>(number) == number;
    value = isInt ? StatValue(Saturate<int>(number)) : StatValue(Saturate<float>(number));
    return true;
}

} // namespace zemko
