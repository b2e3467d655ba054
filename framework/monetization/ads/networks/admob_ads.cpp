/*
 * Serves native, rewarded-interstitial and app-open ads by calling the phone's AdMob class and
 * listening to the events that NativeAdmob raises from its answers. AdmobAds holds its displayers
 * back until the bridge reports that it is initialised. Each displayer's Init() then subscribes to
 * its events first and asks for a load afterwards, so that an early answer finds its listener. The
 * rewarded interstitial carries its reward flag from one callback to the next, and the dismissal
 * settles the result.
 */
#include "framework/monetization/ads/networks/admob_ads.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/networks/native_admob.h"

#include <QtMath>

namespace zemko {

namespace {

class AdmobNative : public NativeAdsDisplayer {
public:
    using NativeAdsDisplayer::NativeAdsDisplayer;

    void Init() override {
        auto& bridge = NativeAdmob::Ins().NativeAdsEvent;
        // The bridge knows which native sizes are ready, and IsAdsReady() asks it for one of them.
        // A load therefore only raises the event and leaves IsAdReady alone.
        bridge.OnAdLoaded.Add(this, [this](const QString&) { onAdsLoaded(); });
        bridge.OnAdLoadedFailed.Add(this, [this](const QString&, const QString& placement) {
            TrackingManager::OnNativeLoadFailed(NetworkName(), placement);
        });
        bridge.onAdsPaidEvent.Add(this, &TrackingManager::OnAdmobAdRevenue);

        const QStringList testUnit{Ads::Config().nativeTestUnit};
        // In test mode both lists become the same one-entry list, so none of the configured
        // placements is requested.
        const bool test = Ads::Config().simulateAdsTest;
        NativeAdmob::Call("InitNativeAds",
                          {test ? testUnit : Placements(), test ? testUnit : Placement2nds()});
    }

    bool IsAdsReady(NativeAdsType size) const override {
        return NativeAdmob::Call("IsNativeAdsReady", {static_cast<int>(size)}).toBool();
    }

    void Show() override {
        TrackingManager::OnNativeShow();
        const AdsRect& rect = adsData.rect;
        // qFloor() rounds down, also below zero: 10.8 becomes 10 and -0.5 becomes -1.
        // QColor::name() leaves out the alpha, so white is sent as "#FFFFFF" whatever its opacity.
        NativeAdmob::Call("ShowNativeAds", {static_cast<int>(adsData.type), qFloor(rect.top),
                                            qFloor(rect.left), qFloor(rect.width),
                                            qFloor(rect.height), adsData.textColor.name().toUpper(),
                                            adsData.actionColor.name().toUpper()});
    }

    void Hide() override { NativeAdmob::Call("HideNativeAds", {static_cast<int>(adsData.type)}); }
};

class AdmobRewardInter : public AutoHideDisplayer {
public:
    using AutoHideDisplayer::AutoHideDisplayer;

    void Init() override {
        auto& bridge = NativeAdmob::Ins().RewardedInterstitialEvent;
        bridge.OnAdsLoaded.Add(this, [this] {
            // Set before the event, so that a listener that asks Available() already gets true.
            IsAdReady = true;
            onAdsLoaded();
        });
        bridge.OnAdsFailedToLoad.Add(this, [this] { LoadLater(); });
        bridge.OnAdsDidPresentFullScreenContent.Add(this, [this] {
            // Cleared at the start of each show, so that a reward from an earlier one cannot count
            // again.
            isRewarded = false;
            onAdsShow();
            Ads::PauseGame();
        });
        bridge.OnAdsRewarded.Add(this, [this](const QString&, int) { isRewarded = true; });
        bridge.OnAdsDidDismissFullScreenContent.Add(this, &AdmobRewardInter::OnDismissed);
        // The flag drops before the failure is reported, so listeners do not take the failed ad
        // for a ready one. The next load starts at once, without the wait that a failed load gets.
        bridge.OnAdsFailedToPresentFullScreenContent.Add(this, [this] {
            IsAdReady = false;
            ReportShowFailed();
            Load();
        });
        bridge.OnAdsPaidEvent.Add(this, &TrackingManager::OnAdmobAdRevenue);
        Load();
    }

    void Load() override { NativeAdmob::Call("LoadRewardedInterstitial", {Placement()}); }
    void Show() override { NativeAdmob::Call("ShowRewardedInterstitial"); }

private:
    // Settles the show from the flag that OnAdsRewarded left behind. With a reward, true is
    // reported and onAdsShowCompleted is raised; without one, false and onAdsCancel. onAdsHide
    // follows in both cases, and then the next ad is requested.
    void OnDismissed() {
        Ads::ResumeGame();
        Ads::UpdateShowAdsComplete(Type, isRewarded);
        (isRewarded ? onAdsShowCompleted : onAdsCancel)();
        onAdsHide();
        IsAdReady = false;
        Load();
    }

    bool isRewarded = false;
};

} // namespace

void AdmobAds::Init() {
    // Has to come first: OnSdkReady() does nothing unless the network is waiting, and a displayer
    // registered without the wait would call the bridge before it is initialised.
    WaitForSdk();
    NativeAdmob::Ins().OnInitialized.Add(this, [this] { OnSdkReady(); });
    NativeAdmob::Ins().Initialize(Ads::Config().nativeAds);
}

std::unique_ptr<AdsDisplayer> AdmobAds::CreateAdsDisplayer(AdsType format,
                                                           const DisplayConfig& config) {
    switch (format) {
    case AdsType::NATIVE:
        return std::make_unique<AdmobNative>(format, *this, config);
    case AdsType::RWD_INTER:
        return std::make_unique<AdmobRewardInter>(format, *this, config);
    case AdsType::APP_OPEN:
        return std::make_unique<AppOpenAd>(format, *this, config);
    default:
        // ThrowNotServed() does not return, so no path leaves the switch without a displayer.
        ThrowNotServed("USE_GOOGLE_MOBILE_ADS", format);
    }
}

void AppOpenAd::UpdateNextShowTime() {
    NativeAdmob::Call("UpdateAppOpenAdsTime");
}

void AppOpenAd::SetDisplayable(bool displayable) {
    NativeAdmob::Call("SetAppOpenAdsDisplayable", {displayable ? 1 : 0});
}

void AppOpenAd::Init() {
    auto& bridge = NativeAdmob::Ins().AppOpenAdEvent;
    bridge.OnAdShowed.Add(this, [](const QString&) { TrackingManager::OnAppOpenAdShow(); });
    // A failed load is only tracked here. No retry is planned, as Load() does nothing for this
    // format.
    bridge.OnAdLoadedFailed.Add(
        this, [](const QString& adUnit) { TrackingManager::OnAppOpenAdNoFill("Admob", adUnit); });
    bridge.onAdsPaidEvent.Add(this, &TrackingManager::OnAdmobAdRevenue);
    NativeAdmob::Call("InitAppOpenAd", {Placement(), delayForSeconds});
}

} // namespace zemko
