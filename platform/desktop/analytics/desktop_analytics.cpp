/*
 * Implements the analytics ports by writing to the AnalyticsJournal, so that what the app reports
 * can be read back from one file. Most classes go through Record, which turns the parameters into
 * JSON and tags the entry with a short name for the service, such as "cloud" or "game".
 * ProvideDesktopAnalytics installs one object for each port in the current runtime. Only the
 * attribution class keeps state: whether it has been started.
 */
#include "platform/desktop/analytics/desktop_analytics.h"

#include "platform/desktop/analytics/analytics_journal.h"
#include "platform/ports/analytics/engine_analytics.h"
#include "platform/ports/analytics/uninstall_tracking.h"
#include "platform/ports/analytics/vendor_sdks.h"

namespace zemko {
namespace {

class JournalEngineAnalytics : public EngineAnalytics {
public:
    // Nothing needs preparing, but the task still takes a frame, so code that awaits it continues
    // later rather than at once.
    Task<> Initialize() override { return NextFrame(); }
    Task<> CheckForRequiredConsents() override { return NextFrame(); }
    void CustomData(const QString& name, const QJsonObject& parameters) override {
        AnalyticsJournal::Ins().Append("engine", name, parameters);
    }
    // The journal holds nothing back.
    void Flush() override {}
};

class JournalUninstallTracking : public UninstallTracking {
public:
    // The token lets its holder send messages to this device, so it stays out of the file.
    void SetMessagingToken(const QString&) override {
        AnalyticsJournal::Ins().Append("attribution", "uninstall_token");
    }
};

void Record(const QString& sdk, const QString& event, const SdkParameters& parameters = {}) {
    QJsonObject object;
    // Numbers and booleans keep their JSON types; for types that JSON lacks, fromVariant tries a
    // string.
    for (const auto& [key, value] : parameters)
        object.insert(key, QJsonValue::fromVariant(value));
    AnalyticsJournal::Ins().Append(sdk, event, object);
}

// Settings are kept nowhere: each becomes an entry through LogEvent, beside the ordinary events.
class JournalCloudAnalytics : public CloudAnalytics {
public:
    void SetCollectionEnabled(bool enabled) override {
        LogEvent("collection", {{"enabled", enabled}});
    }
    void SetUserProperty(const QString& name, const QString& value) override {
        // The property's name is the key itself: "level" with "5" is written as {"level": "5"}.
        LogEvent("user_property", {{name, value}});
    }
    void SetSessionTimeout(std::chrono::minutes timeout) override {
        // The count may be a long, for which QVariant has no constructor of its own, so it is
        // given as qint64.
        LogEvent("session_timeout", {{"minutes", qint64{timeout.count()}}});
    }
    void LogEvent(const QString& name, const SdkParameters& parameters) override {
        Record("cloud", name, parameters);
    }
};

// Drops events until Start is called. The uninstall token's entry carries the same "attribution"
// tag but is written by another class, and does not wait for Start.
class JournalAttribution : public AttributionSdk {
public:
    void Start(const QString&, const QString&, bool) override { started = true; }
    void SendEvent(const QString& name, const SdkParameters& texts) override {
        if (started)
            Record("attribution", name, texts);
    }
    void LogAdRevenue(const QString& source, const QString& mediation, double revenue,
                      const QString& currency, const SdkParameters& texts) override {
        SdkParameters all{{"source", source},
                          {"mediation", mediation},
                          {"revenue", revenue},
                          {"currency", currency}};
        // The caller's texts come last and win: a "currency" among them replaces the one from the
        // argument.
        for (const auto& [key, text] : texts)
            all[key] = text;
        // Goes through SendEvent, so revenue reported before Start is dropped too.
        SendEvent("ad_revenue", all);
    }

private:
    bool started = false;
};

class JournalSocialEvents : public SocialAppEvents {
public:
    void LogAppEvent(const QString& name, std::optional<float> valueToSum,
                     const SdkParameters& parameters) override {
        // With a value, the entry holds valueToSum alone; the parameters are written only when
        // there is none. A value of 0 counts as present, since the optional is tested and not the
        // number.
        Record("social", name,
               valueToSum ? SdkParameters{{"valueToSum", *valueToSum}} : parameters);
    }
};

class JournalGameAnalytics : public GameAnalyticsSdk {
public:
    void Initialize() override { Record("game", "initialize"); }
    void SubscribeMaxImpressions() override { Record("game", "subscribe_impressions"); }
    void NewProgressionEvent(const QString& status, const QString& name) override {
        Record("game", "progression", {{"status", status}, {"name", name}});
    }
    // The journal's keys differ from the argument names: adType is written as "type" and sdkName
    // as "network".
    void NewAdEvent(const QString& action, const QString& adType, const QString& sdkName,
                    const QString& placement) override {
        Record(
            "game", "ad",
            {{"action", action}, {"type", adType}, {"network", sdkName}, {"placement", placement}});
    }
};

} // namespace

// Each object is provided under its port's type, which is how the rest of the app asks for it. The
// runtime must already be current.
void ProvideDesktopAnalytics() {
    Runtime& runtime = Runtime::Current();
    runtime.Provide<CloudAnalytics>(std::make_shared<JournalCloudAnalytics>());
    runtime.Provide<AttributionSdk>(std::make_shared<JournalAttribution>());
    runtime.Provide<SocialAppEvents>(std::make_shared<JournalSocialEvents>());
    runtime.Provide<GameAnalyticsSdk>(std::make_shared<JournalGameAnalytics>());
    runtime.Provide<EngineAnalytics>(std::make_shared<JournalEngineAnalytics>());
    runtime.Provide<UninstallTracking>(std::make_shared<JournalUninstallTracking>());
}

} // namespace zemko
