/*
 * Runs banners, interstitials and rewarded ads on the MaxSdk port. AppLovinAds starts the SDK and
 * holds the displayers back until it reports that it is initialised. Each displayer then hooks its
 * format's callbacks, with revenue tracking added, before it creates or loads its first ad. Later
 * loads come from the shared callbacks, after a failure or when a full-screen ad has closed.
 */
#include "framework/monetization/ads/networks/app_lovin_ads.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/networks/mediated_displayer.h"
#include "platform/ports/device/display.h"

namespace zemko {

namespace {

class AppLovinDisplayer : public MediatedDisplayer {
public:
    using MediatedDisplayer::MediatedDisplayer;

protected:
    // Adds revenue tracking to the shared callbacks. An impression that comes without a revenue is
    // still tracked, with 0 USD.
    void FollowWithRevenue(AdCallbacks& callbacks) {
        Follow(callbacks);
        callbacks.revenuePaid.Add(this, [this](const AdImpression& paid) {
            TrackingManager::OnAdsImpress("AppLovin", NetworkName(), paid.source, paid.adUnit,
                                          paid.format, "USD", paid.revenue.value_or(0));
        });
    }

    MaxSdk& sdk = MaxSdk::Ins();
};

class AppLovinBanner : public AppLovinDisplayer {
public:
    using AppLovinDisplayer::AppLovinDisplayer;

    void Init() override {
        FollowWithRevenue(sdk.banner);
        sdk.CreateBanner(Placement(), /*adaptive=*/true, Qt::black);
    }
    void Show() override { sdk.ShowBanner(Placement()); }
    void Hide() override { sdk.HideBanner(Placement()); }
    // The SDK's height is scaled by the pixel ratio: 50 at a ratio of 3 gives 150. The width stays
    // 0.
    QSizeF Size() const override { return {0, sdk.AdaptiveBannerHeight() * Display::PixelRatio()}; }
};

class AppLovinInterstitial : public AppLovinDisplayer {
public:
    using AppLovinDisplayer::AppLovinDisplayer;

    void Init() override {
        FollowWithRevenue(sdk.interstitial);
        Load();
    }
    void Load() override {
        // Both units are requested side by side, so the second can stand in when the first has no
        // ad. An empty second placement is skipped.
        sdk.LoadInterstitial(Placement());
        if (!Placement2nd().isEmpty())
            sdk.LoadInterstitial(Placement2nd());
    }
    // Asks the SDK instead of IsAdReady, because two units share that one flag: a failed load of
    // one clears it even while the other is ready.
    bool Available() const override { return ReadyUnit().has_value(); }
    void Show() override {
        // Readiness is looked up again, as it may have changed since Available() was asked. With
        // no unit ready the SDK is not called, so the failure has to be reported from here.
        if (const auto unit = ReadyUnit())
            sdk.ShowInterstitial(*unit);
        else
            ReportShowFailed();
    }

private:
    // The first placement wins when both are ready; the second is returned only when the first is
    // not.
    std::optional<QString> ReadyUnit() const {
        if (sdk.IsInterstitialReady(Placement()))
            return Placement();
        if (!Placement2nd().isEmpty() && sdk.IsInterstitialReady(Placement2nd()))
            return Placement2nd();
        return std::nullopt;
    }
};

class AppLovinRewardAds : public AppLovinDisplayer {
public:
    using AppLovinDisplayer::AppLovinDisplayer;

    void Init() override {
        FollowWithRevenue(sdk.rewarded);
        Load();
    }
    void Load() override { sdk.LoadRewardedAd(Placement()); }
    bool Available() const override {
        return IsDevelopment() || sdk.IsRewardedAdReady(Placement());
    }
    void Show() override { sdk.ShowRewardedAd(Placement()); }
};

} // namespace

void AppLovinAds::Init() {
    WaitForSdk();
    // Subscribed before Initialize(), so that an SDK that answers at once is still heard.
    MaxSdk::Ins().initialized.Add(this, &AppLovinAds::OnSdkInitialized);
    MaxSdk::Ins().Initialize(Config.PlatformConfig().sdkKey);
}

void AppLovinAds::OnSdkInitialized() {
    // Unsubscribes first, so a repeated report does not open the debugger again.
    MaxSdk::Ins().initialized.RemoveAll(this);
    OnSdkReady();
    if (Ads::Ins().DebugMode && Ads::Config().maxSDKDebug)
        MaxSdk::Ins().ShowMediationDebugger();
}

std::unique_ptr<AdsDisplayer> AppLovinAds::CreateAdsDisplayer(AdsType format,
                                                              const DisplayConfig& config) {
    switch (format) {
    case AdsType::BANNER:
        return std::make_unique<AppLovinBanner>(format, *this, config);
    case AdsType::INTERSTITIAL:
        return std::make_unique<AppLovinInterstitial>(format, *this, config);
    case AdsType::REWARDED:
        return std::make_unique<AppLovinRewardAds>(format, *this, config);
    default:
        ThrowNotServed("USE_MAX_SDK", format);
    }
}

} // namespace zemko
