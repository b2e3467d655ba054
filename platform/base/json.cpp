/*
 * Turns JSON text into Qt's JSON values and back, and single values into C++ ones. Parse does the
 * reading; ParseStrictly calls it first and then scans the same text again for what the parsed
 * value no longer shows, and Print writes a value as compact text. Bad text throws a ParseError
 * that tells where it can, while a Codec that cannot take a value returns false through
 * Reader::Reject, which notes the problem under the reader's current path. The number helpers
 * signal the same with an empty optional. The one state kept between calls is each thread's time
 * zone.
 */
#include "platform/base/json.h"

#include <QJsonDocument>
#include <QSet>
#include <QTimeZone>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

namespace zemko::Json {
namespace {

QString DescribePlace(const QByteArray& text, qsizetype offset) {
    const QByteArray before = text.left(std::clamp<qsizetype>(offset, 0, text.size()));
    const qsizetype column = before.size() - before.lastIndexOf('\n') - 1;
    return QString("line %1, column %2")
        .arg(before.count('\n') + 1)
        .arg(qMax<qsizetype>(column, 1));
}

// The caller works out `value` before `valid` is looked at, so that expression must be well
// defined even when the check fails.
template <class T>
std::optional<T> OnlyIf(bool valid, T value) {
    return valid ? std::optional(value) : std::nullopt;
}

/// The machine's time zone, which gives the wall time that Qt::LocalTime gives without asking the
/// C library: a conversion to local time takes a lock of the whole process and looks at
/// /etc/localtime again, and 20,000 rows read on several threads waited 130 ms on one another for
/// it. Each thread looks the zone up again at most once a second, so that a change of zone during
/// a run is seen as local time sees it. Without time zone data it is invalid.
const QTimeZone& MachinesZone() {
    using namespace std::chrono_literals;
    thread_local QTimeZone zone;
    thread_local QByteArray id;
    thread_local std::optional<std::chrono::steady_clock::time_point> lookedAt;
    const auto now = std::chrono::steady_clock::now();
    if (!lookedAt || now - *lookedAt >= 1s) {
        lookedAt = now;
        // The zone is built anew only when its id changed; an invalid one is tried again at each
        // look. The reference returned is to this thread's own copy, which a later call on the
        // thread may change.
        if (QByteArray current = QTimeZone::systemTimeZoneId(); current != id || !zone.isValid()) {
            id = std::move(current);
            zone = QTimeZone::systemTimeZone();
        }
    }
    return zone;
}

} // namespace

QJsonValue Parse(const QByteArray& text) {
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw ParseError("No input");

    // QJsonDocument takes only objects and arrays, so other values are parsed inside an array.
    const bool isScalar =
        !trimmed.startsWith('{') && !trimmed.startsWith('[') && !trimmed.startsWith("\xEF\xBB\xBF");
    // Here `isScalar` counts as 1 below, taking the added bracket off the offset so that the place
    // fits the caller's text.
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(isScalar ? '[' + text + ']' : text, &error);
    if (error.error != QJsonParseError::NoError)
        throw ParseError(error.errorString() + " at " +
                         DescribePlace(text, error.offset - isScalar));
    if (!isScalar)
        return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    // Inside the added brackets "1, 2" is a valid array, so only its size shows that the text held
    // more than one value.
    if (document.array().size() != 1)
        throw ParseError("more than one value");
    return document[0];
}

// Refuses what Parse lets through: a key given twice in one object, and a whole number that a
// double cannot hold exactly. Parse must come first, as the scan checks neither that brackets
// match nor that strings end.
QJsonValue ParseStrictly(const QByteArray& text) {
    QJsonValue value = Parse(text);
    // The text is JSON, so a plain scan finds its keys and numbers.
    struct Level {
        // One open object or array. `awaitsKey` is true after "{" or after a comma in an object,
        // which tells a key from a string that is a value.
        bool isObject = false;
        bool awaitsKey = false;
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    const auto fail = [&](qsizetype offset, const QString& what) {
        throw ParseError(what + " at " + DescribePlace(text, offset + 1));
    };
    for (qsizetype at = 0; at < text.size();) {
        const char next = text[at];
        if (next == '{' || next == '[') {
            levels.push_back({.isObject = next == '{', .awaitsKey = next == '{'});
            ++at;
        } else if (next == '}' || next == ']') {
            levels.pop_back();
            ++at;
        } else if (next == ',') {
            levels.back().awaitsKey = levels.back().isObject;
            ++at;
        } else if (next == '"') {
            qsizetype end = at + 1;
            // A backslash takes the next byte with it, so an escaped quote does not end the
            // string.
            while (text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            if (!levels.empty() && std::exchange(levels.back().awaitsKey, false)) {
                const QString key = Parse(text.sliced(at, end + 1 - at)).toString();
                if (levels.back().keys.contains(key))
                    fail(at, QString("\"%1\" is given twice").arg(key));
                levels.back().keys.insert(key);
            }
            at = end + 1;
        } else if (next == '-' || (next >= '0' && next <= '9')) {
            qsizetype end = at;
            while (end < text.size() && QByteArrayView("+-.0123456789eE").contains(text[end]))
                ++end;
            const QByteArray number = text.sliced(at, end - at);
            const QByteArray digits = number.startsWith('-') ? number.sliced(1) : number;
            quint64 whole = 0;
            // Numbers with a fraction or an exponent are not checked.
            if (std::ranges::all_of(digits,
                                    [](char digit) { return digit >= '0' && digit <= '9'; })) {
                const auto [last, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), whole);
                const double real = static_cast<double>(whole);
                // 9007199254740993 becomes 9007199254740992 as a double and is refused. The test
                // against 2^64 comes before the cast back, which would be undefined for a double
                // that large.
                if (error != std::errc() || real >= 0x1p64 || static_cast<quint64>(real) != whole)
                    fail(at, QString("%1 would be rounded").arg(QString::fromLatin1(number)));
            }
            at = end;
        } else {
            ++at;
        }
    }
    return value;
}

QByteArray Print(const QJsonValue& value) {
    // QJsonDocument holds only an object or an array at its top, so the value is printed in an
    // array and the two brackets are cut off.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.sliced(1, wrapped.size() - 2);
}

// Objects merge key by key; anything else in the overlay, an array or null included, replaces the
// base whole. {"a":{"x":1,"y":2}} with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}. A key that the
// base lacks comes out undefined there, so the overlay's value is taken.
QJsonValue Merge(const QJsonValue& base, const QJsonValue& overlay) {
    if (overlay.isUndefined())
        return base;
    if (!base.isObject() || !overlay.isObject())
        return overlay;
    QJsonObject merged = base.toObject();
    const QJsonObject changes = overlay.toObject();
    for (auto change = changes.begin(); change != changes.end(); ++change)
        merged.insert(change.key(), Merge(merged.value(change.key()), change.value()));
    return merged;
}

// Always returns false, so that a Codec can note the problem and fail in one statement.
bool Reader::Reject(const QString& reason) {
    problems.append(path.isEmpty() ? reason : path.join('/') + ": " + reason);
    return false;
}

// Drops one trailing underscore: "class_" gives "class".
QString detail::KeyOf(const char* fieldName) {
    const QString name = QString::fromLatin1(fieldName);
    return name.endsWith('_') ? name.chopped(1) : name;
}

std::optional<qint64> detail::ToSigned(const QJsonValue& json) {
    if (json.isString()) {
        bool valid = false;
        const qint64 number = json.toString().toLongLong(&valid);
        return OnlyIf(valid, number);
    }
    // Only a whole number comes out the same whatever the fallback.
    if (json.toInteger(0) == json.toInteger(1))
        return json.toInteger();
    // A fraction is cut toward zero, 3.7 to 3. What is not a number becomes NaN, which fails the
    // comparison just as a value out of range does.
    const double real = json.toDouble(NAN);
    return std::abs(real) < 0x1p63 ? std::optional(static_cast<qint64>(real)) : std::nullopt;
}

std::optional<quint64> detail::ToUnsigned(const QJsonValue& json) {
    if (json.isString()) {
        bool valid = false;
        const quint64 number = json.toString().toULongLong(&valid);
        return OnlyIf(valid, number);
    }
    // A number, unlike a string, goes through the signed range, so one of 2^63 or more gives none.
    // -0.5 is cut to 0 first and so is accepted.
    const auto number = ToSigned(json);
    return OnlyIf(number && *number >= 0, static_cast<quint64>(number.value_or(0)));
}

std::optional<double> detail::ToReal(const QJsonValue& json) {
    bool valid = json.isDouble();
    const double number = valid ? json.toDouble() : json.toString().toDouble(&valid);
    // The text "nan" or "inf" can parse as a double, but JSON has no such number, so it is refused
    // here.
    return OnlyIf(valid && std::isfinite(number), number);
}

// Widening 0.1f directly would be written as 0.10000000149011612.
double detail::ShortestDouble(float value) {
    // The shortest text that reads back as the same float, "0.1", is read again as a double,
    // giving 0.1.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double shortest = value;
    std::from_chars(text.data(), end, shortest);
    return shortest;
}

bool Codec<bool>::Read(const QJsonValue& json, bool& value, Reader& reader) {
    if (!json.isBool())
        return reader.Reject("expected true or false");
    value = json.toBool();
    return true;
}

bool Codec<QString>::Read(const QJsonValue& json, QString& value, Reader& reader) {
    // Null reads as an empty text; a number or a boolean is taken as it would be printed.
    if (json.isString() || json.isNull())
        value = json.toString();
    else if (json.isDouble() || json.isBool())
        value = QString::fromUtf8(Print(json));
    else
        return reader.Reject("expected a text");
    return true;
}

QJsonValue Codec<QDateTime>::Write(const QDateTime& value) {
    return value.isValid() ? QJsonValue(value.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue();
}

bool Codec<QDateTime>::Read(const QJsonValue& json, QDateTime& value, Reader& reader) {
    const QDateTime time = QDateTime::fromString(json.toString(), Qt::ISODateWithMs);
    // Null is accepted and leaves an invalid time, matching Write, which gives null for one. Any
    // other value that is not a string reads as empty text and is rejected.
    if (!time.isValid() && !json.isNull())
        return reader.Reject("expected a date and time");
    const QTimeZone& zone = MachinesZone();
    value = zone.isValid() ? time.toTimeZone(zone) : time.toLocalTime();
    return true;
}

bool Codec<QJsonValue>::Read(const QJsonValue& json, QJsonValue& value, Reader&) {
    value = json;
    return true;
}

bool Codec<QJsonObject>::Read(const QJsonValue& json, QJsonObject& value, Reader& reader) {
    if (!json.isObject())
        return reader.Reject("expected an object");
    value = json.toObject();
    return true;
}

} // namespace zemko::Json
