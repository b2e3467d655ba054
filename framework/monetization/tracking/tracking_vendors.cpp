/*
 * Adapts the common tracking events to several analytics SDKs. RegisterTrackingVendors ties each
 * class name to a factory, and a vendor built from it gets its calls through the TrackingVendor
 * interface. The vendors differ mainly in what they do before their SDK is ready, some holding
 * events back and others dropping them, and in how they rename or convert the contents. Ad revenue
 * takes its own path, straight from the TrackingManager to AppsFlyerTracking.
 */
#include "framework/monetization/tracking/tracking_vendors.h"

#include "framework/cloud/firebase_manager.h"
#include "framework/cloud/social/fb_manager.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/tracking/apps_flyer_tracking.h"
#include "framework/monetization/tracking/zemko_vendor.h"
#include "platform/ports/analytics/vendor_sdks.h"

namespace zemko {

namespace {

/// Numbers keep their kind, and all else becomes text.
SdkParameters TypedParameters(const TrackingEvent& event) {
    SdkParameters parameters;
    for (const auto& [key, value] : event.contents) {
        // Each kind is asked for in turn, and an int is widened to qint64 so that whole numbers
        // reach the SDK as one type. A missing value leaves no key behind.
        if (const auto* real = value.As<double>())
            parameters[key] = *real;
        else if (const auto* whole = value.As<int>())
            parameters[key] = qint64{*whole};
        else if (const auto* large = value.As<qint64>())
            parameters[key] = *large;
        else if (!value.IsMissing())
            parameters[key] = value.ToString();
    }
    return parameters;
}

/// Holds events back until the cloud client has started.
class FirebaseTrackingVendor : public TrackingVendor, public Trackable {
public:
    void Init() override {
        FirebaseManager::WhenInitialized(this, [this] { Start(); });
    }

    void OnEvent(const TrackingEventPtr& event) override {
        if (!firebaseInitialized)
            pendingEvents.push_back(event);
        else if (event->value)
            CloudAnalytics::Ins().LogEvent(event->Name, {{"value", qint64{*event->value}}});
        else
            CloudAnalytics::Ins().LogEvent(event->Name, TypedParameters(*event));
    }

private:
    void Start() {
        CloudAnalytics& sdk = CloudAnalytics::Ins();
        sdk.SetCollectionEnabled(true);
        sdk.SetUserProperty("store", "gplay");
        sdk.SetSessionTimeout(std::chrono::minutes(30));
        // Must be set before the loop below, or OnEvent would put each event back on the waiting
        // list.
        firebaseInitialized = true;
        // The exchange empties the member first, so the loop walks a list of its own, in the order
        // the events came.
        for (const auto& event : std::exchange(pendingEvents, {}))
            OnEvent(event);
    }

    bool firebaseInitialized = false;
    std::vector<TrackingEventPtr> pendingEvents;
};

class AppFlyerTrackingVendor : public TrackingVendor {
public:
    void Init() override { AppsFlyerTracking::Init(); }
    void OnUserLogin(const QString&) override { AttributionSdk::Ins().SendEvent("user_login", {}); }

    void OnEvent(const TrackingEventPtr& event) override {
        static const QHash<QString, QString> eventNameMap{
            {"in_app_purchase", "af_purchase"}, {"tutorial_complete", "af_tutorial_completion"}};
        // These keys get the SDK's prefix, so "revenue" goes out as "af_revenue". Other keys keep
        // their name, and an event name that is not in the map above is also sent unchanged.
        static const QStringList prefixedKeys{"revenue",    "currency",    "quantity",
                                              "content_id", "order_id",    "receipt_id",
                                              "success",    "tutorial_id", "content"};
        SdkParameters texts;
        for (const auto& [key, value] : event->contents) {
            // Here numbers are sent as text too, unlike in TypedParameters.
            if (!value.IsMissing())
                texts[prefixedKeys.contains(key) ? QString("af_" + key) : key] = value.ToString();
        }
        AttributionSdk::Ins().SendEvent(eventNameMap.value(event->Name, event->Name), texts);
    }
};

/// Drops what comes before the SDK has started, except for logins.
class FBTrackingVendor : public TrackingVendor, public Trackable {
public:
    void Init() override {}

    void OnEvent(const TrackingEventPtr& event) override {
        if (!FBManager::Initialized())
            return;
        // As with the cloud vendor, a value takes the place of the contents, but here it is
        // narrowed to a float.
        if (event->value)
            SocialAppEvents::Ins().LogAppEvent(event->Name, static_cast<float>(*event->value));
        else
            SocialAppEvents::Ins().LogAppEvent(event->Name, {}, TypedParameters(*event));
    }

    void OnUserLogin(const QString&) override {
        // Captures nothing, so it can safely run long after this call has returned. If the SDK is
        // not ready, the login is reported once it is.
        const auto report = [] { SocialAppEvents::Ins().LogAppEvent("user_login"); };
        if (FBManager::Initialized())
            report();
        else
            FBManager::OnInitialized().Add(this, report);
    }

    void OnApplicationQuit() override {
        if (FBManager::Initialized())
            SocialAppEvents::Ins().LogAppEvent("End Game");
    }
};

/// Takes ad events only.
class GATrackingVendor : public TrackingVendor {
public:
    GATrackingVendor() {
        // Impressions are subscribed to at construction, ahead of Init, and only if the settings
        // have this ad network and enable it.
        if (const auto* network = Ads::GetAdsNetworkConfig(AdsNetworkID::APPLOVIN);
            network && network->enabled)
            sdk.SubscribeMaxImpressions();
    }

    void Init() override {
        sdk.Initialize();
        // Opens the "game" progression that OnApplicationQuit completes.
        sdk.NewProgressionEvent("Start", "game");
    }
    void OnApplicationQuit() override { sdk.NewProgressionEvent("Complete", "game"); }

    void OnEvent(const TrackingEventPtr& event) override {
        static const OrderedMap<AdsType, QString> types{{AdsType::BANNER, "Banner"},
                                                        {AdsType::INTERSTITIAL, "Interstitial"},
                                                        {AdsType::REWARDED, "Interstitial"},
                                                        {AdsType::NATIVE, "OfferWall"}};
        // Other events fail this cast and are ignored.
        if (const auto* ad = dynamic_cast<const TrackingAdsEvent*>(event.get())) {
            // Only these two actions are passed on by name. Another action, or an ad type not in
            // the table, is still sent, but as "Undefined".
            const bool known =
                ad->Action == AdsAction::Show || ad->Action == AdsAction::RewardReceived;
            sdk.NewAdEvent(known ? EnumName(ad->Action) : "Undefined",
                           types.ValueOr(ad->AdsType, "Undefined"), ad->AdsNetwork, ad->Placement);
        }
    }

private:
    GameAnalyticsSdk& sdk = GameAnalyticsSdk::Ins();
};

/// Keeps settings valid that name a service which is no longer used.
class SilentVendor : public TrackingVendor {
public:
    void Init() override {}
    void OnEvent(const TrackingEventPtr&) override {}
};

template <class Vendor>
void Register(const QString& className) {
    // Stores a factory and not a vendor, so no constructor runs until the TrackingManager asks for
    // that class.
    TrackingManager::RegisterVendor(className, [] { return std::make_shared<Vendor>(); });
}

} // namespace

void RegisterTrackingVendors() {
    // The texts are what the settings are matched against, so a class can be renamed freely but
    // its text cannot.
    Register<FirebaseTrackingVendor>("FirebaseTrackingVendor");
    Register<AppFlyerTrackingVendor>("AppFlyerTrackingVendor");
    Register<FBTrackingVendor>("FBTrackingVendor");
    Register<GATrackingVendor>("GATrackingVendor");
    Register<SilentVendor>("AdjustTrackingVendor");
    Register<SilentVendor>("LionTrackingVendor");
    Register<ZemkoVendor>("ZemkoVendor");
    // A free function needs no owner, hence the nullptr. This handler is added on each call, so
    // registering twice would report ad revenue twice.
    TrackingManager::Ins().adRevenueEarned.Add(nullptr, &AppsFlyerTracking::OnAdRevenue);
}

} // namespace zemko
