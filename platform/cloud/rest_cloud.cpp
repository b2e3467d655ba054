/*
 * Implements the smaller cloud ports over REST and registers them with the runtime, together with
 * the auth, documents and realtime ports. ProvideRestCloud loads the settings once and hands a
 * copy to each port; RestPort keeps that copy and posts with the API key. RestFunctions instead
 * calls as the signed-in user. RestApp reaches the links port at run time to report the launch
 * link, while remote config, messaging and the installation token share one stored installation
 * id.
 */
#include "platform/cloud/rest_cloud.h"

#include "platform/cloud/rest_auth.h"
#include "platform/cloud/rest_documents.h"
#include "platform/cloud/rest_realtime.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/net/addresses.h"
#include "platform/engine/storage/preferences.h"
#include "platform/ports/cloud/cloud_functions.h"
#include "platform/ports/cloud/cloud_links.h"
#include "platform/ports/cloud/cloud_messaging.h"
#include "platform/ports/cloud/cloud_remote_config.h"

#include <QUuid>

namespace zemko {
namespace {

/// A random name for this installation. It opens nothing, so it is no secret.
QString InstallationId() {
    // Created on first use and then read back, so later calls give the same 32 hex digits.
    const QString key = "cloud-installation";
    Preferences& preferences = Preferences::Ins();
    if (!preferences.HasKey(key))
        preferences.SetString(key, QUuid::createUuid().toString(QUuid::Id128));
    return preferences.GetString(key);
}

template <class Interface>
class RestPort : public Interface, public Trackable {
public:
    explicit RestPort(CloudSettings settings) : settings(std::move(settings)) {}

protected:
    Task<QJsonValue> Post(const QString& base, const QString& path, const QJsonObject& body) const {
        return CallRest(HttpRequest::PostJson(settings.Keyed(base, path), body), settings.timeout);
    }

    const CloudSettings settings;
};

class RestApp final : public RestPort<CloudApp> {
public:
    using RestPort::RestPort;

    Task<DependencyStatus> CheckDependencies() override {
        // This judges the settings alone: no request is made here to see whether the service
        // answers.
        if (settings.projectId.isEmpty() || settings.apiKey.isEmpty() ||
            !IsWebAddress(QUrl(Addresses::Resolve(settings.authUrl))))
            co_return DependencyStatus::UnavailableInvalid;
        // The launch link is announced before Available is returned, so the caller's wait includes
        // the request that expands the link.
        if (!settings.launchLink.isEmpty())
            CloudLinks::Ins().linkReceived(co_await LongLaunchLink());
        co_return DependencyStatus::Available;
    }

    Task<QString> InstallationToken(bool forceRefresh) override {
        // Made here without a request. A forced refresh changes the part after the dot, while the
        // id before it stays the same.
        if (forceRefresh || token.isEmpty())
            token = InstallationId() + '.' + QUuid::createUuid().toString(QUuid::Id128);
        co_return token;
    }

private:
    Task<QUrl> LongLaunchLink() {
        try {
            const QJsonValue answer = co_await Post(settings.linksUrl, "/v1/reopenAttribution",
                                                    {{"requestedLink", settings.launchLink}});
            // An answer without "deepLink" falls back to the configured link, just as a failed
            // request does below.
            co_return QUrl(answer["deepLink"].toString(settings.launchLink));
        } catch (const CloudError&) {
            // It may be a long link already.
            co_return QUrl(settings.launchLink);
        }
    }

    QString token;
};

class RestFunctions final : public RestPort<CloudFunctions> {
public:
    using RestPort::RestPort;

    Task<QJsonValue> Call(QString name, QJsonValue data) override {
        // An undefined value would leave the "data" key out of the QJsonObject, so a call without
        // data sends {"data": null}.
        const QJsonObject body{{"data", data.isUndefined() ? QJsonValue::Null : data}};
        const QJsonValue answer = co_await CallRestAsUser(
            this, HttpRequest::PostJson(settings.functionsUrl + '/' + name, body),
            settings.timeout);
        // A function that returns null still passes, since null is not undefined. Only a missing
        // "result" is an error.
        if (answer["result"].isUndefined())
            throw CloudError("The answer of " + name + " holds no result", 200);
        co_return answer["result"];
    }
};

class RestRemoteConfig final : public RestPort<CloudRemoteConfig> {
public:
    using RestPort::RestPort;

    Task<bool> FetchAndActivate() override {
        const QJsonValue answer = co_await Post(
            settings.remoteConfigUrl,
            "/v1/projects/" + settings.projectId + "/namespaces/firebase:fetch",
            {{"appInstanceId", InstallationId()}, {"appId", EngineSettings::Ins().identifier}});
        // The fetched set replaces the active one as a whole, so a key that is gone from the
        // answer falls back to its default in Value.
        const auto fetched = Json::Read<Values>(answer["entries"]);
        // The exchange stores the new values and yields the old ones to compare with. Going from
        // {a: 1} to {a: 2} gives true, and fetching {a: 2} again gives false.
        co_return std::exchange(active, fetched) != fetched;
    }

    std::optional<QString> Value(const QString& key) const override {
        // The order decides: a fetched value wins over a default, even over one that was set
        // later.
        for (const Values* values : {&active, &defaults}) {
            if (values->contains(key))
                return values->at(key);
        }
        return std::nullopt;
    }

    void SetDefault(const QString& key, const QString& value) override { defaults[key] = value; }

private:
    using Values = std::map<QString, QString>;

    Values active;
    Values defaults;
};

class RestLinks final : public RestPort<CloudLinks> {
public:
    using RestPort::RestPort;

    Task<QUrl> Shorten(DynamicLink link, LinkPathLength pathLength) override {
        // The target link is fully encoded, so spaces and non-ASCII characters in it travel as
        // percent escapes.
        const QJsonObject info{
            {"link", link.link.toString(QUrl::FullyEncoded)},
            {"domainUriPrefix", link.uriPrefix},
            {"iosInfo", QJsonObject{{"iosBundleId", link.iosBundleId}}},
            {"androidInfo", QJsonObject{{"androidPackageName", link.androidPackageName}}}};
        const QJsonObject suffix{
            {"option", pathLength == LinkPathLength::Short ? "SHORT" : "UNGUESSABLE"}};
        const QJsonValue answer = co_await Post(settings.linksUrl, "/v1/shortLinks",
                                                {{"dynamicLinkInfo", info}, {"suffix", suffix}});
        const QUrl shortLink(answer["shortLink"].toString());
        if (!IsWebAddress(shortLink))
            throw CloudError("The answer holds no link", 200);
        co_return shortLink;
    }
};

class RestMessaging final : public RestPort<CloudMessaging> {
public:
    using RestPort::RestPort;

    Task<> Subscribe(QString topic) override {
        const QJsonValue answer =
            co_await Post(settings.messagingUrl, "/subscribe",
                          {{"installation", InstallationId()}, {"topic", topic}});
        // An answer without a token falls back to the one held, so listeners hear of a token only
        // when it changes. Subscribing to a second topic under the same token stays silent.
        if (const QString received = answer["token"].toString(token); received != token)
            tokenReceived(token = received);
    }

    // A desktop shows notifications without asking.
    Task<bool> RequestPermission() override { co_return true; }

private:
    QString token;
};

} // namespace

void ProvideRestCloud() {
    CloudSettings settings;
    Assets::LoadSettings("CloudSettings", settings);
    Runtime& runtime = Runtime::Current();
    runtime.Provide<CloudAuth>(std::make_shared<RestAuth>(settings));
    // The constructor takes SaveStore::Ins() and loads the outbox from it, so the save store must
    // be ready by now.
    runtime.Provide<CloudDocuments>(std::make_shared<RestDocuments>(settings));
    runtime.Provide<CloudRealtime>(std::make_shared<RestRealtime>(settings));
    runtime.Provide<CloudFunctions>(std::make_shared<RestFunctions>(settings));
    runtime.Provide<CloudRemoteConfig>(std::make_shared<RestRemoteConfig>(settings));
    runtime.Provide<CloudLinks>(std::make_shared<RestLinks>(settings));
    runtime.Provide<CloudMessaging>(std::make_shared<RestMessaging>(settings));
    runtime.Provide<CloudApp>(std::make_shared<RestApp>(settings));
}

} // namespace zemko
