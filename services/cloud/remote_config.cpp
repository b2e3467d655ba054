/*
 * Merges the bundled values with the host's settings once, at registration, and answers each fetch
 * with that same result.
 */
#include "platform/base/files.h"
#include "services/cloud/cloud_services.h"

namespace zemko::services {

void AddRemoteConfig(Host& host) {
    const QString name = "RemoteConfigValues";
    const QJsonObject values =
        Json::Merge(Json::Parse(Files::Read(":/assets/GameAssets/" + name + ".json")),
                    host.options.settings.value(name).toObject())
            .toObject();
    QJsonObject entries;
    // Entries are strings: a text value stays as it is, while the number 5 becomes its printed
    // JSON, "5".
    for (auto value = values.begin(); value != values.end(); ++value)
        entries.insert(value.key(), value->toString(QString::fromUtf8(Json::Print(*value))));

    host.router.Post("/remoteconfig/v1/projects/" + kProjectId + "/namespaces/firebase:fetch",
                     [entries](const Request&) {
                         return Response::Json(QJsonObject{{"entries", entries}});
                     });
}

} // namespace zemko::services
