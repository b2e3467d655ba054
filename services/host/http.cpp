/*
 * Decodes what a request carries and builds the answers to it. The same field parser serves the
 * query and a form body, and the readers return empty values for what is absent, except JsonBody,
 * which throws. An HttpError keeps its status and JSON body until ToResponse turns them into an
 * answer.
 */
#include "services/host/http.h"

#include "platform/base/database.h"

namespace zemko::services {

Fields ParseFields(const QByteArray& encoded) {
    const auto decode = [](QByteArray text) {
        // "+" becomes a space before the percent signs are decoded, so that "%2B" still yields a
        // plus.
        return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
    };
    Fields fields;
    for (const QByteArray& pair : encoded.split('&')) {
        // Split before decoding, so "a=1%262" gives "1&2". A pair without "=" or without a name is
        // dropped: "a=1&b&=2" leaves only "a".
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            fields.insert(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
    return fields;
}

QString Request::BearerToken() const {
    const QString scheme = "Bearer ";
    const QString value = Header("authorization");
    // Another scheme gives the empty text, which IdTokens::Verify refuses as it has no three
    // parts.
    return value.startsWith(scheme, Qt::CaseInsensitive) ? value.mid(scheme.size()) : QString();
}

Fields Request::Query() const {
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? Fields() : ParseFields(target.mid(mark + 1));
}

QJsonObject Request::JsonBody() const {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        throw HttpError(400, "The body is not a JSON object");
    return document.object();
}

Response Response::Json(const QJsonValue& json, int status) {
    return {status, "application/json", Json::Print(json)};
}

Response Response::Bytes(QByteArray contentType, QByteArray body) {
    return {.contentType = std::move(contentType), .body = std::move(body)};
}

std::optional<QString> StorageFault(const std::exception& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    if (!database)
        return std::nullopt;
    switch (database->Why()) {
    case DatabaseError::Cause::Full:
        return "Not saved: the disk is full";
    case DatabaseError::Cause::ReadOnly:
        return "Not saved: the disk is read-only";
    // Other database errors are no matter of the disk's space or access, and are left to the
    // caller.
    default:
        return std::nullopt;
    }
}

Response Response::Streamed(QByteArray contentType, Producer produce) {
    return {.contentType = std::move(contentType), .produce = std::move(produce)};
}

HttpError::HttpError(int status, const QString& message)
    : HttpError(status, message, {{"error", QJsonObject{{"code", status}, {"message", message}}}}) {
}

HttpError::HttpError(int status, const QString& message, QJsonObject body)
    : Error(message), status(status), body(std::move(body)) {}

} // namespace zemko::services
