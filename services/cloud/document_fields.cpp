#include "services/cloud/document_fields.h"

namespace zemko::services::DocumentFields {
namespace {

constexpr int kMaxDepth = 20;

bool AreValid(const QJsonObject& fields, int depth);

bool IsValid(const QJsonValue& value, int depth) {
    const QJsonObject typed = value.toObject();
    if (typed.size() != 1 || depth > kMaxDepth)
        return false;
    const QString type = typed.begin().key();
    const QJsonValue content = typed.begin().value();
    if (type == "mapValue")
        return content.isObject() && AreValid(content["fields"].toObject(), depth + 1);
    if (type == "arrayValue") {
        const QJsonArray elements = content["values"].toArray();
        return content.isObject() &&
               std::all_of(elements.begin(), elements.end(),
                           [&](const QJsonValue& element) { return IsValid(element, depth + 1); });
    }
    if (type == "integerValue") {
        qint64 number = 0;
        return Json::ReadInto(content, number);
    }
    if (type == "timestampValue")
        return QDateTime::fromString(content.toString(), Qt::ISODateWithMs).isValid();
    if (type == "doubleValue")
        return content.isDouble() ||
               QStringList{"NaN", "Infinity", "-Infinity"}.contains(content.toString());
    return (type == "stringValue" && content.isString()) ||
           (type == "booleanValue" && content.isBool()) || type == "nullValue";
}

bool AreValid(const QJsonObject& fields, int depth) {
    return std::all_of(fields.begin(), fields.end(),
                       [&](const QJsonValue& value) { return IsValid(value, depth); });
}

QStringList Segments(const QString& fieldPath) {
    static const QRegularExpression segment(
        R"(\G(?:([A-Za-z_]\w*)|`((?:[^`\\]|\\.)+)`)(?:\.(?!\z)|\z))");
    static const QRegularExpression escape(R"(\\(.))");
    QStringList segments;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : segment.globalMatch(fieldPath)) {
        segments.append(match.captured(1) + match.captured(2).replace(escape, "\\1"));
        end = match.capturedEnd();
    }
    if (segments.isEmpty() || segments.size() > kMaxDepth || end != fieldPath.size())
        throw HttpError(400, "Invalid field path " + fieldPath);
    return segments;
}

QJsonObject FieldsOf(const QJsonValue& map) {
    return map["mapValue"]["fields"].toObject();
}

void Copy(QJsonObject& stored, const QJsonObject& update, const QStringList& segments) {
    const QString& name = segments.first();
    if (segments.size() == 1) {
        stored.insert(name, update.value(name));
    } else if (update.contains(name) || stored.value(name)["mapValue"].isObject()) {
        QJsonObject inner = FieldsOf(stored.value(name));
        Copy(inner, FieldsOf(update.value(name)), segments.mid(1));
        stored.insert(name, QJsonObject{{"mapValue", QJsonObject{{"fields", inner}}}});
    }
}

} // namespace

void Check(const QJsonObject& fields) {
    if (!AreValid(fields, 0))
        throw HttpError(400, "A field does not hold a typed value");
}

QJsonObject ApplyMask(QJsonObject stored, const QJsonObject& update,
                      const QStringList& fieldPaths) {
    for (const QString& fieldPath : fieldPaths)
        Copy(stored, update, Segments(fieldPath));
    return stored;
}

} // namespace zemko::services::DocumentFields
