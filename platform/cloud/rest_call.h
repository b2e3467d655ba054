#pragma once

#include "platform/base/json.h"
#include "platform/engine/net/web_request.h"
#include "platform/ports/cloud/cloud_app.h"

namespace zemko {

/// GameAssets/CloudSettings.json. The addresses have no trailing slash.
struct CloudSettings {
    /// The address of `path` below `base`, with the API key.
    QString Keyed(const QString& base, const QString& path) const {
        return base + path + "?key=" + QUrl::toPercentEncoding(apiKey);
    }

    QString projectId;
    QString apiKey;
    QString authUrl;
    QString tokenUrl;
    QString documentsUrl;
    QString realtimeUrl;
    QString functionsUrl;
    QString remoteConfigUrl;
    QString linksUrl;
    QString messagingUrl;
    /// The link that the app counts as having been opened through.
    QString launchLink;
    double timeout = 30;

    void CheckValues(Json::Reader& reader) const {
        reader.Require("timeout", timeout > 0, "expected more than 0 seconds");
    }
};
BOOST_DESCRIBE_STRUCT(CloudSettings, (),
                      (projectId, apiKey, authUrl, tokenUrl, documentsUrl, realtimeUrl,
                       functionsUrl, remoteConfigUrl, linksUrl, messagingUrl, launchLink, timeout))

/// A refusal that named its kind, such as "NOT_FOUND".
class RestError : public CloudError {
public:
    RestError(const QString& message, int status, QString kind, bool tooLarge = false)
        : CloudError(message, status, tooLarge), kind(std::move(kind)) {}

    QString kind;
};

/// Sends a request and gives the JSON object that answers it. Anything else throws a RestError.
Task<QJsonValue> CallRest(HttpRequest request, double timeout);

/// The same with the signed-in user's ID token, which is renewed once when it is refused.
Task<QJsonValue> CallRestAsUser(Owner owner, HttpRequest request, double timeout);
/// The same, starting from a token that was asked for earlier.
Task<QJsonValue> CallRestAsUser(Owner owner, HttpRequest request, double timeout,
                                Task<QString> idToken);

} // namespace zemko
