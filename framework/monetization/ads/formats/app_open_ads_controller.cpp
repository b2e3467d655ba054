/*
 * Holds app-open ads back while another full-screen ad runs, by following the show and hide events
 * of the rewarded and interstitial controllers. Suspend() and Restore() share a counter and a
 * saved gate value, so they must come in pairs.
 */
#include "framework/monetization/ads/formats/app_open_ads_controller.h"

#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/networks/admob_ads.h"

namespace zemko {

namespace {

void RestartWait() {
    if (Ads::Ins().AppOpenAdSkipEnabled)
        AppOpenAd::UpdateNextShowTime();
}

} // namespace

void AppOpenAdsController::Init() {
    for (const AdsType format : {AdsType::REWARDED, AdsType::INTERSTITIAL}) {
        // A format without a controller at this point is skipped and not looked up again here.
        if (AdsController* other = Ads::GetAdsController(format)) {
            other->onAdsShow.Add(this, &AppOpenAdsController::Suspend);
            other->onAdsHide.Add(this, &AppOpenAdsController::Restore);
        }
    }
}

void AppOpenAdsController::SetDisplayable(bool value) {
    AdsController::SetDisplayable(value);
    // AppOpenAd gets its own copy of the gate, so both have to change together.
    AppOpenAd::SetDisplayable(value);
}

void AppOpenAdsController::Suspend(AdsDisplayer&) {
    // Only the first ad saves the gate, since a second would save the false set just below. With
    // the gate open and two ads overlapping, the count goes 0, 1, 2, 1, 0 and the saved true comes
    // back at the last step.
    if (adsOnScreen++ == 0)
        CachedDisplayable = Displayable();
    SetDisplayable(false);
    RestartWait();
}

void AppOpenAdsController::Restore(AdsDisplayer&) {
    if (--adsOnScreen == 0)
        SetDisplayable(CachedDisplayable);
    // Suspend() has restarted the wait already; doing it again here makes it run from the end of
    // the ad, not from its start.
    RestartWait();
}

} // namespace zemko
