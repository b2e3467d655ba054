#pragma once

#include "platform/base/json.h"

#include <variant>

namespace zemko {

/// A typed value was used as another type than it holds.
class InvalidCastError : public Error {
public:
    InvalidCastError(const QString& valueKind, const QString& wanted, const QString& held);
};

BOOST_DEFINE_ENUM_CLASS(StatValueType, Int, Float)

/// An int or a float. Converting it to the other of the two throws, as does arithmetic that mixes
/// them; sums and differences saturate. Values of different types are never equal.
class StatValue {
public:
    StatValue() = default;
    StatValue(int value) : value(value) {}
    StatValue(float value) : value(value) {}

    operator int() const;
    operator float() const;

    StatValueType type() const { return static_cast<StatValueType>(value.index()); }

    /// These take either type. AsInt() truncates toward zero and saturates.
    int AsInt() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    StatValue As(StatValueType wanted) const;

    bool Equals(const StatValue& other) const { return value == other.value; }
    int GetHashCode() const;
    QString ToString() const;

    // Templates, so that `stat == 1` is an exact match and not ambiguous with the built-in form.
    template <std::convertible_to<StatValue> T>
    bool operator==(const T& other) const {
        return Equals(other);
    }
    template <std::convertible_to<StatValue> T>
    StatValue operator+(const T& other) const {
        return Combine(other, 1);
    }
    template <std::convertible_to<StatValue> T>
    StatValue operator-(const T& other) const {
        return Combine(other, -1);
    }
    bool operator==(const StatValue& other) const = default;

private:
    StatValue Combine(const StatValue& other, int sign) const;

    std::variant<int, float> value;
};

/// A whole number is an Int and any other a Float. A whole Float is {"Float": 3}.
template <>
struct Json::Codec<StatValue> {
    static QJsonValue Write(const StatValue& value);
    static bool Read(const QJsonValue& json, StatValue& value, Reader& reader);
};

} // namespace zemko
