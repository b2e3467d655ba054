#pragma once

#include "platform/base/error.h"
#include "platform/base/ordered_map.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

/// Maps records to and from JSON. A record takes one line:
///
///     BOOST_DESCRIBE_STRUCT(Quest, (BaseData), (points, rewards))    // after a struct
///     BOOST_DESCRIBE_CLASS(Wallet, (), (), (), (balance))            // inside a class
///     BOOST_DESCRIBE_ENUM(Plan, Weekly, Monthly)
///
/// A key is the field's name without a trailing underscore. Reading is lenient: a missing key, or
/// a value that does not fit, leaves the field as it was. A record's public OnBeforeSerialize()
/// and OnAfterDeserialize() are called when it has them. Other types specialise Json::Codec.
namespace zemko::Json {

class ParseError : public Error {
public:
    using Error::Error;
};

/// Parses any JSON value. Throws a ParseError that gives the line and column.
QJsonValue Parse(const QByteArray& text);

/// Parses what a person wrote: also throws, with the place, at a member given twice in one object
/// (where Parse keeps the last) and at a whole number that a double cannot hold exactly (where
/// Parse rounds it).
QJsonValue ParseStrictly(const QByteArray& text);

/// Compact JSON text of any value.
QByteArray Print(const QJsonValue& value);

/// `overlay` laid over `base`: objects are merged key by key, anything else is replaced.
QJsonValue Merge(const QJsonValue& base, const QJsonValue& overlay);

/// Follows a read through the document and notes what did not fit, for callers that care.
class Reader {
public:
    /// A strict reader, for what a person wrote, also rejects a member that no field takes, a
    /// whole number with a fraction, and a number written as a text.
    explicit Reader(bool isStrict = false) : isStrict(isStrict) {}

    /// Each entry is a place and what is wrong there, such as "profiles/2/id: expected a number".
    const QStringList& Problems() const { return problems; }
    bool IsStrict() const { return isStrict; }

    /// Notes a problem at the current place. Returns false, so that a codec can return it.
    bool Reject(const QString& reason);
    /// Notes a problem at the member `step` of the value being read, unless `holds`. For a
    /// record's CheckValues(Reader&), which is called after the record was read.
    bool Require(const QString& step, bool holds, const QString& reason) {
        if (holds)
            return true;
        path.append(step);
        Reject(reason);
        path.removeLast();
        return false;
    }

    /// Reads `json` into `value`; false when it did not fit and `value` was left alone.
    template <class T>
    bool Read(const QJsonValue& json, T& value);

    /// The same for the member or element `step` of the value being read.
    template <class T>
    bool Read(const QString& step, const QJsonValue& json, T& value) {
        path.append(step);
        const bool fitted = Read(json, value);
        path.removeLast();
        return fitted;
    }

private:
    const bool isStrict;
    QStringList path;
    QStringList problems;
};

/// A specialisation has `static QJsonValue Write(const T&)` and
/// `static bool Read(const QJsonValue&, T&, Reader&)`. Writing Undefined leaves the key out.
template <class T>
struct Codec;

template <class T>
QJsonValue Write(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
bool Reader::Read(const QJsonValue& json, T& value) {
    return Codec<T>::Read(json, value, *this);
}

/// Reads over the fields that `value` has now.
template <class T>
bool ReadInto(const QJsonValue& json, T& value) {
    return Reader().Read(json, value);
}

template <class T>
T Read(const QJsonValue& json) {
    T value{};
    ReadInto(json, value);
    return value;
}

template <class T>
QByteArray Serialize(const T& value) {
    return Print(Write(value));
}

/// Throws a ParseError when `text` is not JSON.
template <class T>
T Deserialize(const QByteArray& text) {
    return Read<T>(Parse(text));
}

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

namespace detail {

QString KeyOf(const char* fieldName);
std::optional<qint64> ToSigned(const QJsonValue& json);
std::optional<quint64> ToUnsigned(const QJsonValue& json);
std::optional<double> ToReal(const QJsonValue& json);
double ShortestDouble(float value);

} // namespace detail

/// Calls `visit(key, field)` for each described field of `record`, inherited ones first.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        static const QString key = detail::KeyOf(field.name);
        visit(key, record.*field.pointer);
    });
}

template <Record T>
struct Codec<T> {
    static QJsonValue Write(const T& record) {
        // The hook only brings the stored fields up to date with derived ones.
        if constexpr (requires(T& changeable) { changeable.OnBeforeSerialize(); })
            const_cast<T&>(record).OnBeforeSerialize();
        QJsonObject object;
        ForEachField(record, [&](const QString& key, const auto& field) {
            object.insert(key, Json::Write(field));
        });
        return object;
    }

    static bool Read(const QJsonValue& json, T& record, Reader& reader) {
        if (!json.isObject())
            return reader.Reject("expected an object");
        const QJsonObject object = json.toObject();
        QStringList unknown = reader.IsStrict() ? object.keys() : QStringList();
        ForEachField(record, [&](const QString& key, auto& field) {
            unknown.removeOne(key);
            if (const QJsonValue member = object.value(key); !member.isUndefined())
                reader.Read(key, member, field);
        });
        for (const QString& key : unknown)
            reader.Require(key, false, "there is no such member here");
        if constexpr (requires { record.OnAfterDeserialize(); })
            record.OnAfterDeserialize();
        if constexpr (requires { record.CheckValues(reader); })
            record.CheckValues(reader);
        return true;
    }
};

/// Numbers are also read from text. An unsigned one beyond 63 bits is written as text, to stay
/// exact.
template <std::integral T>
struct Codec<T> {
    static QJsonValue Write(T value) {
        if (std::in_range<qint64>(value))
            return static_cast<qint64>(value);
        return QString::number(value);
    }

    static bool Read(const QJsonValue& json, T& value, Reader& reader) {
        const auto number = [&] {
            if constexpr (std::is_signed_v<T>)
                return detail::ToSigned(json);
            else
                return detail::ToUnsigned(json);
        }();
        const bool hasFraction = json.isDouble() && json.toDouble() != std::trunc(json.toDouble());
        if (!number || !std::in_range<T>(*number) ||
            (reader.IsStrict() && (hasFraction || json.isString())))
            return reader.Reject("expected a whole number");
        value = static_cast<T>(*number);
        return true;
    }
};

template <std::floating_point T>
struct Codec<T> {
    static QJsonValue Write(T value) {
        if constexpr (std::same_as<T, float>)
            return detail::ShortestDouble(value);
        else
            return value;
    }

    static bool Read(const QJsonValue& json, T& value, Reader& reader) {
        const auto number = detail::ToReal(json);
        if (!number || (reader.IsStrict() && json.isString()))
            return reader.Reject("expected a number");
        value = static_cast<T>(*number);
        return true;
    }
};

/// An enumeration is written as its number, and read from a number or a described name.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static QJsonValue Write(T value) { return static_cast<qint64>(value); }

    static bool Read(const QJsonValue& json, T& value, Reader& reader) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (boost::describe::enum_from_string(qUtf8Printable(json.toString()), value))
                return true;
        }
        const auto number = detail::ToSigned(json);
        if (!number || !std::in_range<std::underlying_type_t<T>>(*number))
            return reader.Reject("expected one of the known names");
        value = static_cast<T>(*number);
        return true;
    }
};

template <>
struct Codec<bool> {
    static QJsonValue Write(bool value) { return value; }
    static bool Read(const QJsonValue& json, bool& value, Reader& reader);
};

/// Also read from a number or a boolean; null reads as the empty text.
template <>
struct Codec<QString> {
    static QJsonValue Write(const QString& value) { return value; }
    static bool Read(const QJsonValue& json, QString& value, Reader& reader);
};

/// ISO 8601 in UTC with milliseconds; null for an invalid time. Read in the machine's time zone.
template <>
struct Codec<QDateTime> {
    static QJsonValue Write(const QDateTime& value);
    static bool Read(const QJsonValue& json, QDateTime& value, Reader& reader);
};

template <>
struct Codec<QJsonValue> {
    static QJsonValue Write(const QJsonValue& value) { return value; }
    static bool Read(const QJsonValue& json, QJsonValue& value, Reader& reader);
};

template <>
struct Codec<QJsonObject> {
    static QJsonValue Write(const QJsonObject& value) { return value; }
    static bool Read(const QJsonValue& json, QJsonObject& value, Reader& reader);
};

/// Null stands for "none".
template <class Holder, class T>
struct NullableCodec {
    static QJsonValue Write(const Holder& holder) {
        return holder ? Json::Write(*holder) : QJsonValue(QJsonValue::Null);
    }

    static bool Read(const QJsonValue& json, Holder& holder, Reader& reader) {
        Holder read;
        if (!json.isNull()) {
            if constexpr (std::same_as<Holder, std::optional<T>>)
                read = T{};
            else
                read = std::make_shared<T>();
            if (!reader.Read(json, *read))
                return false;
        }
        holder = std::move(read);
        return true;
    }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {};

/// Elements that do not fit are left out. Null reads as the empty list.
template <class List>
struct ListCodec {
    using Element = typename List::value_type;

    static QJsonValue Write(const List& list) {
        QJsonArray array;
        for (const Element& element : list)
            array.append(Json::Write(element));
        return array;
    }

    static bool Read(const QJsonValue& json, List& list, Reader& reader) {
        if (!json.isArray() && !json.isNull())
            return reader.Reject("expected a list");
        const QJsonArray array = json.toArray();
        list.clear();
        for (qsizetype index = 0; index < array.size(); ++index) {
            if (Element element{}; reader.Read(QString::number(index), array[index], element))
                list.push_back(std::move(element));
        }
        return true;
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T>
struct Codec<QList<T>> : ListCodec<QList<T>> {};

/// An object; keys that are numbers become their decimal text.
template <class Key, class Value>
struct Codec<std::map<Key, Value>> {
    static QJsonValue Write(const std::map<Key, Value>& map) {
        QJsonObject object;
        for (const auto& [key, value] : map)
            object.insert(Json::Read<QString>(Json::Write(key)), Json::Write(value));
        return object;
    }

    static bool Read(const QJsonValue& json, std::map<Key, Value>& map, Reader& reader) {
        if (!json.isObject() && !json.isNull())
            return reader.Reject("expected an object");
        const QJsonObject object = json.toObject();
        map.clear();
        for (auto member = object.begin(); member != object.end(); ++member) {
            Key key{};
            Value value{};
            if (reader.Read(member.key(), member.key(), key) &&
                reader.Read(member.key(), member.value(), value))
                map.emplace(std::move(key), std::move(value));
        }
        return true;
    }
};

/// A list of two.
template <class First, class Second>
struct Codec<std::pair<First, Second>> {
    static QJsonValue Write(const std::pair<First, Second>& pair) {
        return QJsonArray{Json::Write(pair.first), Json::Write(pair.second)};
    }

    static bool Read(const QJsonValue& json, std::pair<First, Second>& pair, Reader& reader) {
        if (json.toArray().size() != 2)
            return reader.Reject("expected a list of two");
        return reader.Read("0", json[0], pair.first) && reader.Read("1", json[1], pair.second);
    }
};

/// A list of [key, value] pairs, since a JSON object would lose the order.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    using Entries = std::vector<std::pair<Key, Value>>;

    static QJsonValue Write(const OrderedMap<Key, Value>& map) {
        return Json::Write(Entries(map.begin(), map.end()));
    }

    static bool Read(const QJsonValue& json, OrderedMap<Key, Value>& map, Reader& reader) {
        Entries entries;
        if (!reader.Read(json, entries))
            return false;
        map.clear();
        for (auto& [key, value] : entries)
            map[key] = std::move(value);
        return true;
    }
};

} // namespace zemko::Json

namespace zemko {

/// The name of a described enumeration's value, or its number when it has none.
template <class Enum>
QString EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? QString::fromLatin1(name) : QString::number(static_cast<qint64>(value));
}

} // namespace zemko
