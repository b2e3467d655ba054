/*
 * Registers an endpoint that records which topics an installation follows, in two tables that it
 * creates first. Topics are filed under the installation's token, not under the installation
 * itself.
 */
#include "services/cloud/cloud_services.h"

namespace zemko::services {

// Devices and their topics are kept; nothing here sends a message.
void AddMessaging(Host& host) {
    host.store.Execute(
        "CREATE TABLE IF NOT EXISTS push_devices (installation TEXT PRIMARY KEY, token TEXT)");
    host.store.Execute("CREATE TABLE IF NOT EXISTS push_topics (token TEXT, topic TEXT, PRIMARY "
                       "KEY (token, topic))");

    host.router.Post("/messaging/subscribe", [&host](const Request& request) {
        const QJsonObject body = request.JsonBody();
        const QString installation = body["installation"].toString();
        const QString topic = body["topic"].toString();
        if (installation.isEmpty() || topic.isEmpty())
            throw HttpError(400, "Expected an installation and a topic");
        // An installation that already has a row keeps its token: the insert is then ignored and
        // the fresh RandomId is dropped. That is why the token is read back below.
        host.store.Execute("INSERT OR IGNORE INTO push_devices VALUES (?, ?)",
                           {installation, RandomId(64)});
        const QString token =
            host.store.Text("SELECT token FROM push_devices WHERE installation = ?", {installation})
                .value();
        host.store.Execute("INSERT OR IGNORE INTO push_topics VALUES (?, ?)", {token, topic});
        return Response::Json(QJsonObject{{"token", token}});
    });
}

} // namespace zemko::services
