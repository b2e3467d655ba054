#pragma once

#include "platform/base/json.h"

namespace zemko {

BOOST_DEFINE_ENUM_CLASS(AdsType, BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN)
BOOST_DEFINE_ENUM_CLASS(AdsNetworkID, APPLOVIN, ENGINE_ADS, IRONSRC, ADMOB, FB_INSTANT, AMAZON)

struct NativeAdsConfig {
    bool noDelayRefresh = false;
    int delayRefreshSeconds = 30;
};
BOOST_DESCRIBE_STRUCT(NativeAdsConfig, (), (noDelayRefresh, delayRefreshSeconds))

struct PlatformConfig {
    QString sdkKey;
};
BOOST_DESCRIBE_STRUCT(PlatformConfig, (), (sdkKey))

struct AdsNetworkConfig {
    const zemko::PlatformConfig& PlatformConfig() const { return android; }

    AdsNetworkID id = AdsNetworkID::APPLOVIN;
    bool enabled = false;
    bool enableSDKKey = true;
    zemko::PlatformConfig ios;
    zemko::PlatformConfig android;
    zemko::PlatformConfig web;
};
BOOST_DESCRIBE_STRUCT(AdsNetworkConfig, (), (id, enabled, enableSDKKey, ios, android, web))

/// One network serving one format. A placement is an ad unit's id.
struct DisplayConfig {
    QString ToString() const { return EnumName(networkId) + '|' + QString::number(order); }

    AdsNetworkID networkId = AdsNetworkID::APPLOVIN;
    /// Smaller is better.
    int order = 1;
    QString placement;
    QString placement2nd;
    bool useMultiPlacements = false;
    QStringList placements;
    QStringList placement2nds;
};
BOOST_DESCRIBE_STRUCT(DisplayConfig, (),
                      (networkId, order, placement, placement2nd, useMultiPlacements, placements,
                       placement2nds))

struct AdsFormatConfig {
    AdsType type = AdsType::BANNER;
    std::vector<DisplayConfig> displays;
};
BOOST_DESCRIBE_STRUCT(AdsFormatConfig, (), (type, displays))

/// Authoring data, as is NetworkUsage: ads go by `DisplayConfig::order`.
struct FormatUsage {
    enum class ORDER { __, MAIN, BACKUP };
    BOOST_DESCRIBE_NESTED_ENUM(ORDER, __, MAIN, BACKUP)

    AdsType type = AdsType::BANNER;
    ORDER order = ORDER::__;
};
BOOST_DESCRIBE_STRUCT(FormatUsage, (), (type, order))

struct NetworkUsage {
    /// Of two entries for one format, the later counts.
    OrderedMap<AdsType, FormatUsage> Formats() const;

    AdsNetworkID id = AdsNetworkID::APPLOVIN;
    std::vector<FormatUsage> formats;
};
BOOST_DESCRIBE_STRUCT(NetworkUsage, (), (id, formats))

struct AdsPlatformConfig {
    const AdsFormatConfig* FindAdsFormat(AdsType type) const;

    /// A format reacts only to those listed before it: keep REWARDED, INTERSTITIAL, APP_OPEN.
    std::vector<AdsFormatConfig> formats;
    std::vector<NetworkUsage> usages;
};
BOOST_DESCRIBE_STRUCT(AdsPlatformConfig, (), (formats, usages))

/// Which networks serve which ads. Only the `android` blocks are read, on every platform.
struct AdsConfig {
    const AdsPlatformConfig& AdsPlatform() const { return android; }
    const AdsNetworkConfig* FindAdsNetwork(AdsNetworkID id) const;

    bool maxSDKDebug = false;
    /// Seconds until a failed load is tried again.
    float adsReloadInterval = 3;
    /// Whether `skipAdsDuration` seconds must pass between interstitials.
    bool skipAds = true;
    float skipAdsDuration = 90;
    /// Native ads ask for `nativeTestUnit` in place of their placements.
    bool simulateAdsTest = false;
    QString nativeTestUnit = "ca-app-pub-3940256099942544/2247696110";
    bool simulateShowFailed = false;
    bool simulateNoInterstitial = false;
    bool simulateNoRewardAds = false;
    bool simulateNoRewardInterAds = false;
    NativeAdsConfig nativeAds;
    std::vector<AdsNetworkConfig> networks;
    AdsPlatformConfig ios;
    AdsPlatformConfig android;
    AdsPlatformConfig web;
    AdsPlatformConfig huawei;
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (),
                      (maxSDKDebug, adsReloadInterval, skipAds, skipAdsDuration, simulateAdsTest,
                       nativeTestUnit, simulateShowFailed, simulateNoInterstitial,
                       simulateNoRewardAds, simulateNoRewardInterAds, nativeAds, networks, ios,
                       android, web, huawei))

} // namespace zemko
