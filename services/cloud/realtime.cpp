/*
 * Serves one value per user from the host's realtime store, as a single JSON reply or as a stream
 * of server-sent events. The route checks the token and the path first, and the streaming callback
 * then loops until the token expires, a write fails or its wait returns false.
 */
#include "services/cloud/cloud_services.h"

namespace zemko::services {
namespace {

constexpr std::chrono::seconds kKeepAlive{15};

QByteArray ServerEvent(const QByteArray& name, const QJsonValue& data) {
    return "event: " + name + "\ndata: " + Json::Print(data) + "\n\n";
}

bool StreamChanges(Host& host, const QString& path, const QDateTime& tokenExpiry, Stream& stream) {
    // Starts as Undefined, so that the first pass sends even a null value as a put.
    QJsonValue reported = QJsonValue::Undefined;
    while (host.clock.Now() < tokenExpiry) {
        // Read before the value, so that a change between the two reads ends the wait below at
        // once instead of going unnoticed for a whole pass.
        const quint64 revision = host.realtime.Revision();
        const QJsonValue value = host.realtime.Get(path);
        const QByteArray event =
            value == reported ? ServerEvent("keep-alive", QJsonValue::Null)
                              : ServerEvent("put", QJsonObject{{"path", "/"}, {"data", value}});
        reported = value;
        if (!stream.Write(event) ||
            !host.waits.Until(kKeepAlive, [&] { return host.realtime.Revision() != revision; }))
            return false;
    }
    return stream.Write(ServerEvent("auth_revoked", "The token has expired"));
}

} // namespace

void AddRealtime(Host& host) {
    host.router.Get("/realtime/*", [&host](const Request& request) {
        const Identity user = host.tokens.Verify(request.Query().value("auth"));
        const QString path = "sessionID/" + user.userId;
        // For the user u1 only sessionID/u1.json passes.
        if (request.rest != path + ".json")
            throw HttpError(403, "Permission denied");
        if (request.Header("accept") != "text/event-stream")
            return Response::Json(host.realtime.Get(path));
        // Held for as long as the stream is open.
        const StreamPlaces::Place place = host.streams.Take(user.userId);
        return Response::Streamed("text/event-stream",
                                  [&host, path, expires = user.expires, place](Stream& stream) {
                                      return StreamChanges(host, path, expires, stream);
                                  });
    });
}

} // namespace zemko::services
