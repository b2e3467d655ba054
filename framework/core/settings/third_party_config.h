#pragma once

#include "framework/core/definitions/base_data.h"
#include "framework/core/settings/ads_config.h"
#include "framework/core/singleton.h"

namespace zemko {

/// Which outside SDKs a build includes. Nothing reads it at run time.
struct SymbolDefined {
    bool useGoogleMobileAds = false;
    bool useIronSrcAds = false;
    bool useEngineAds = false;
    bool useNativeAdmob = false;
    bool useAppFlyer = false;
    bool useAdjust = false;
    bool useMaxSDK = false;
    bool useFacebookSDK = false;
    bool useFBInstant = false;
    bool useFBInstantAds = false;
    bool useLionSDK = false;
    bool useAmazonSDK = false;
    bool isUseAmazonMediation = false;
};
BOOST_DESCRIBE_STRUCT(SymbolDefined, (),
                      (useGoogleMobileAds, useIronSrcAds, useEngineAds, useNativeAdmob, useAppFlyer,
                       useAdjust, useMaxSDK, useFacebookSDK, useFBInstant, useFBInstantAds,
                       useLionSDK, useAmazonSDK, isUseAmazonMediation))

/// An analytics vendor to create, by the name of its class.
struct VendorConfig : BaseData {
    QString className;
    bool enabled = true;
    /// It gets every event without a route of its own, the login id and the quit call.
    bool asDefault = true;
};
BOOST_DESCRIBE_STRUCT(VendorConfig, (BaseData), (className, enabled, asDefault))

/// Routes one analytics event to these vendors only.
struct EventConfig {
    QString name;
    std::vector<int> vendorIds;
    bool deletable = false;
};
BOOST_DESCRIBE_STRUCT(EventConfig, (), (name, vendorIds, deletable))

struct TrackingConfig {
    bool debugLog = false;
    QString appFlyerKey;
    QString iosAdjustKey;
    QString androidAdjustKey;
    QString huaweiAdjustKey;
    std::vector<VendorConfig> vendors;
    std::vector<EventConfig> customEvents;
};
BOOST_DESCRIBE_STRUCT(TrackingConfig, (),
                      (debugLog, appFlyerKey, iosAdjustKey, androidAdjustKey, huaweiAdjustKey,
                       vendors, customEvents))

/// The daily local reminders.
struct PushNotificationConfig {
    int hourToPush = 8;
    int days = 7;
    QStringList contents;

    void CheckValues(Json::Reader& reader) const {
        reader.Require("hourToPush", hourToPush >= 0 && hourToPush <= 23,
                       "expected an hour, 0 to 23");
        reader.Require("days", days >= 0, "expected a count of days, 0 or more");
    }
};
BOOST_DESCRIBE_STRUCT(PushNotificationConfig, (), (hourToPush, days, contents))

/// Invite links.
struct FirbaseConfig {
    QString dynamicLinkDomain;
    QString dynamicLinkPrefix;
};
BOOST_DESCRIBE_STRUCT(FirbaseConfig, (), (dynamicLinkDomain, dynamicLinkPrefix))

/// The settings of the outside services.
struct ThirdPartyConfig : SingletonScriptObject<ThirdPartyConfig> {
    static constexpr auto kAssetName = "ThirdPartyConfig";

    SymbolDefined mobileDefine;
    SymbolDefined webGLDefine;
    AdsConfig adsConfig;
    TrackingConfig trackingConfig;
    PushNotificationConfig pushNotiConfig;
    FirbaseConfig firbaseConfig;
};
BOOST_DESCRIBE_STRUCT(ThirdPartyConfig, (),
                      (mobileDefine, webGLDefine, adsConfig, trackingConfig, pushNotiConfig,
                       firbaseConfig))

} // namespace zemko
