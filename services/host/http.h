#pragma once

#include "platform/base/json.h"

#include <QMap>

#include <chrono>
#include <functional>
#include <optional>

namespace zemko::services {

using Fields = QMap<QString, QString>;

/// Decodes "a=1&b=2". Of a repeated name the last value is kept.
Fields ParseFields(const QByteArray& encoded);

struct Request {
    /// The empty text when it was not sent.
    QString Header(const QString& name) const { return headers.value(name.toLower()); }
    QString BearerToken() const;
    Fields Query() const;
    Fields Form() const { return ParseFields(body); }
    /// Throws a 400 unless the body is a JSON object.
    QJsonObject JsonBody() const;

    QString method;
    /// The path and the query as they were sent.
    QByteArray target;
    /// Decoded, and without the query.
    QString path;
    /// What the "*" of the route stood for.
    QString rest;
    /// By lower-case name.
    Fields headers;
    QByteArray body;
};

/// The body of an answer that is sent while it is made. Both calls return false once the client has
/// gone or the server is stopping.
class Stream {
public:
    virtual bool Write(const QByteArray& piece) = 0;
    virtual bool Pause(std::chrono::milliseconds duration) = 0;

protected:
    ~Stream() = default;
};

struct Response {
    /// Returning false, or throwing, breaks the connection instead of ending the answer.
    using Producer = std::function<bool(Stream&)>;

    static Response Json(const QJsonValue& json, int status = 200);
    static Response Bytes(QByteArray contentType, QByteArray body);
    /// `produce` runs after the handler has returned, so it captures by value.
    static Response Streamed(QByteArray contentType, Producer produce);

    int status = 200;
    QByteArray contentType;
    QByteArray body;
    Producer produce;
    /// The length to announce for what `produce` writes; without one it goes out in chunks.
    std::optional<size_t> announcedLength = {};
    /// Where a redirect leads.
    QByteArray location;
};

/// Thrown by a handler to refuse a request.
class HttpError : public Error {
public:
    /// Answers {"error": {"code": status, "message": message}}.
    HttpError(int status, const QString& message);
    /// For a service with an error format of its own.
    HttpError(int status, const QString& message, QJsonObject body);

    int Status() const { return status; }
    Response ToResponse() const { return Response::Json(body, status); }

private:
    int status;
    QJsonObject body;
};

/// What a failed write of the services' own files is told as, so that a full or read-only disk
/// is not mistaken for a lost connection. None when `error` is not of that kind.
std::optional<QString> StorageFault(const std::exception& error);

} // namespace zemko::services
