/*
 * Converts document fields to and from JSON in which each value is wrapped in an object whose key
 * names its type. Both directions recurse: Encode and Decode go through the fields of a map and
 * call EncodeValue and DecodeValue, which call them back for a nested map. A masked update first
 * merges its dotted paths into one nested map, then encodes that map and lists the paths to be
 * replaced.
 */
#include "platform/cloud/typed_values.h"

#include <cmath>

namespace zemko::TypedValues {
namespace {

QJsonValue EncodeReal(double number) {
    // JSON has no numbers for infinity and NaN, so these travel as strings, which DecodeValue
    // recognises by their JSON type.
    if (std::isfinite(number))
        return number;
    return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
}

QJsonObject EncodeValue(const QVariant& value) {
    const QJsonObject null{{"nullValue", QJsonValue::Null}};
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return null;
    case QMetaType::Bool:
        return {{"booleanValue", value.toBool()}};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // Written as a string, because a JSON number held as a double is exact only up to 2^53.
        return {{"integerValue", value.toString()}};
    case QMetaType::Float:
    case QMetaType::Double:
        return {{"doubleValue", EncodeReal(value.toDouble())}};
    case QMetaType::QString:
        return {{"stringValue", value.toString()}};
    case QMetaType::QDateTime:
        // An invalid date has no timestamp to write and is stored as null.
        return value.toDateTime().isValid()
                   ? QJsonObject{{"timestampValue", Json::Write(value.toDateTime())}}
                   : null;
    case QMetaType::QVariantMap:
        return {{"mapValue", QJsonObject{{"fields", Encode(value.toMap())}}}};
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QJsonArray values;
        for (const QVariant& element : value.toList())
            values.append(EncodeValue(element));
        return {{"arrayValue", QJsonObject{{"values", values}}}};
    }
    default:
        throw Error(QString("A document cannot hold a %1").arg(value.typeName()));
    }
}

QVariant DecodeValue(const QJsonObject& typed) {
    // An empty object has no first key to read. It decodes to an invalid variant, just as
    // nullValue does.
    if (typed.isEmpty())
        return {};
    const QString type = typed.begin().key();
    const QJsonValue content = typed.begin().value();
    if (type == "nullValue")
        return {};
    if (type == "integerValue")
        return Json::Read<qint64>(content);
    if (type == "doubleValue")
        return content.isString() ? content.toString().remove("inity").toDouble()
                                  : content.toDouble();
    if (type == "timestampValue")
        return Json::Read<QDateTime>(content);
    if (type == "mapValue")
        return Decode(content["fields"]);
    // Other types, such as booleanValue and stringValue, hold their content as plain JSON.
    if (type != "arrayValue")
        return content.toVariant();
    QVariantList elements;
    for (const QJsonValue element : content["values"].toArray())
        elements.append(DecodeValue(element.toObject()));
    return elements;
}

// Goes down one segment per call and stores each map again on the way back, because toMap returns
// a copy. A field that is missing or holds no map starts as an empty map, so a plain value in the
// way is replaced. The segments may not be empty.
void Put(DocumentFields& fields, const QStringList& segments, const QVariant& value) {
    QVariant& field = fields[segments.first()];
    if (segments.size() == 1) {
        field = value;
        return;
    }
    DocumentFields inner = field.toMap();
    Put(inner, segments.mid(1), value);
    field = inner;
}

QString QuotedPath(QStringList segments) {
    static const QRegularExpression identifier(R"(\A[A-Za-z_]\w*\z)");
    for (QString& segment : segments) {
        // Backslashes are doubled before backticks are escaped; in the other order, the
        // backslashes added for the backticks would be doubled too.
        if (!identifier.match(segment).hasMatch())
            segment = '`' + segment.replace('\\', "\\\\").replace('`', "\\`") + '`';
    }
    return segments.join('.');
}

} // namespace

QJsonObject Encode(const DocumentFields& fields) {
    QJsonObject encoded;
    for (const auto& [name, value] : fields.asKeyValueRange())
        encoded.insert(name, EncodeValue(value));
    return encoded;
}

DocumentFields Decode(const QJsonValue& fields) {
    const QJsonObject encoded = fields.toObject();
    DocumentFields decoded;
    for (auto field = encoded.begin(); field != encoded.end(); ++field)
        decoded.insert(field.key(), DecodeValue(field->toObject()));
    return decoded;
}

MaskedUpdate::MaskedUpdate(const DocumentFields& valuesByPath) {
    DocumentFields nested;
    // The keys are sorted, so a path comes before those below it.
    for (const auto& [path, value] : valuesByPath.asKeyValueRange()) {
        const QStringList segments = path.split('.');
        // With a = {x: 1} and a.b = 2, the first step stores the map and the second adds to it,
        // giving {a: {x: 1, b: 2}}.
        Put(nested, segments, value);
        // The paths of a mask may not overlap.
        bool isCovered = false;
        // Tries each shorter path: for a.b.c these are a and a.b. If one is a key as well, its
        // mask entry covers this path, whose value is already in nested.
        for (qsizetype length = 1; length < segments.size(); ++length)
            isCovered |= valuesByPath.contains(segments.first(length).join('.'));
        if (!isCovered)
            fieldPaths.append(QuotedPath(segments));
    }
    fields = Encode(nested);
}

} // namespace zemko::TypedValues
