/*
 * Runs banners, interstitials and rewarded ads on the IronSourceSdk port. IronSourceAds does not
 * wait for a ready report, so a displayer's Init() runs as soon as it is registered. The network's
 * own Init() therefore belongs before the registrations, since the interstitial starts loading in
 * its Init(). The displayers follow the callbacks for events and reloads, while the network tracks
 * the revenue of all three formats.
 */
#include "framework/monetization/ads/networks/iron_source_ads.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/networks/mediated_displayer.h"
#include "platform/ports/device/display.h"

namespace zemko {

namespace {

IronSourceSdk& Sdk() {
    return IronSourceSdk::Ins();
}

class IronSourceBanner : public MediatedDisplayer {
public:
    using MediatedDisplayer::MediatedDisplayer;

    // Only hooks the callbacks; the first banner is requested when Load() is called.
    void Init() override { Follow(Sdk().banner); }
    void Load() override { Sdk().LoadBanner(); }
    void Show() override { Sdk().DisplayBanner(); }
    void Hide() override { Sdk().HideBanner(); }
    QSizeF Size() const override {
        // Scaled to device pixels: a height of 50 at a ratio of 2 would give 100.
        return {0, IronSourceSdk::kBannerHeight * Display::PixelRatio()};
    }
};

class IronSourceInterstitial : public MediatedDisplayer {
public:
    using MediatedDisplayer::MediatedDisplayer;

    void Init() override {
        Follow(Sdk().interstitial);
        Load();
    }
    // Loading and showing pass no placement, so the configured one has no effect on interstitials.
    void Load() override { Sdk().LoadInterstitial(); }
    bool Available() const override { return IsDevelopment() || Sdk().IsInterstitialReady(); }
    void Show() override { Sdk().ShowInterstitial(); }
};

class IronSourceRewardAds : public MediatedDisplayer {
public:
    using MediatedDisplayer::MediatedDisplayer;

    // Load() is not overridden, so the reloads that the shared callbacks ask for do nothing here.
    // Readiness comes from the SDK alone.
    void Init() override { Follow(Sdk().rewarded); }
    bool Available() const override { return IsDevelopment() || Sdk().IsRewardedVideoAvailable(); }
    void Show() override { Sdk().ShowRewardedVideo(Placement()); }
};

} // namespace

void IronSourceAds::Init() {
    using enum IronSourceSdk::AdUnit;
    IronSourceSdk& sdk = Sdk();
    Ads::Ins().onApplicationPause.Add(this, [](bool paused) { Sdk().OnApplicationPause(paused); });
    // The metadata and the consent are handed over before Init(), so that they already hold when
    // the SDK starts its ad units.
    sdk.SetMetaData("is_child_directed", "false");
    sdk.ShouldTrackNetworkState(true);
    sdk.SetConsent(Ads::Ins().GDPRConsent);
    // These units have to match the formats that CreateAdsDisplayer() serves; a new format needs
    // an entry in both.
    sdk.Init(Config.PlatformConfig().sdkKey, {RewardedVideo, Interstitial, Banner});
    if (Ads::Ins().DebugMode) {
        sdk.ValidateIntegration();
        sdk.SetAdaptersDebug(true);
    }
    // Subscribed once per format for the network itself, so revenue is tracked whether or not a
    // displayer is registered. A missing revenue counts as 0 USD.
    for (AdCallbacks* format : {&sdk.banner, &sdk.interstitial, &sdk.rewarded}) {
        format->revenuePaid.Add(this, [this](const AdImpression& paid) {
            TrackingManager::OnAdsImpress("ironSource", ToString(), paid.source, paid.adUnit,
                                          paid.format, "USD", paid.revenue.value_or(0));
        });
    }
}

std::unique_ptr<AdsDisplayer> IronSourceAds::CreateAdsDisplayer(AdsType format,
                                                                const DisplayConfig& config) {
    switch (format) {
    case AdsType::BANNER:
        return std::make_unique<IronSourceBanner>(format, *this, config);
    case AdsType::INTERSTITIAL:
        return std::make_unique<IronSourceInterstitial>(format, *this, config);
    case AdsType::REWARDED:
        return std::make_unique<IronSourceRewardAds>(format, *this, config);
    default:
        ThrowNotServed("USE_IRONSRC_ADS", format);
    }
}

} // namespace zemko
