/*
 * Translates the callbacks of one SDK format into displayer events, and takes a full-screen ad
 * from pausing the game to its result and the next load.
 */
#include "framework/monetization/ads/networks/mediated_displayer.h"

#include "framework/core/settings/global_config.h"
#include "framework/monetization/ads/ads.h"

namespace zemko {

void MediatedDisplayer::Follow(AdCallbacks& sdk) {
    sdk.loaded.Add(this, [this] {
        IsAdReady = true;
        onAdsLoaded();
    });
    sdk.loadFailed.Add(this, [this](int code, const QString& message) {
        IsAdReady = false;
        onAdsLoadFailed(code, message);
        // Waits for the reload interval, so that a lasting failure does not turn into an endless
        // run of requests.
        LoadLater();
    });
    sdk.clicked.Add(this, [this] { onAdsClicked(); });
    // A banner does not take over the screen, so the callbacks below, which pause the game and
    // settle a result, are not hooked for it.
    if (Type == AdsType::BANNER)
        return;

    sdk.displayed.Add(this, [this] {
        rewardEarned = false;
        onAdsShow();
        Ads::PauseGame();
    });
    sdk.displayFailed.Add(this, [this] {
        ReportShowFailed();
        Load();
    });
    sdk.rewarded.Add(this, [this] { rewardEarned = true; });
    sdk.hidden.Add(this, [this] { OnHidden(); });
}

void MediatedDisplayer::OnHidden() {
    // First, so that a listener that throws cannot leave the game stopped.
    Ads::ResumeGame();
    Load();
    const bool rewarded = Type == AdsType::REWARDED;
    if (rewarded)
        (rewardEarned ? onAdsShowCompleted : onAdsCancel)();
    onAdsHide();
    // Only a rewarded ad can end unfinished: closed without a reward it reports false, while a
    // closed interstitial reports true.
    Ads::UpdateShowAdsComplete(Type, !rewarded || rewardEarned);
}

bool MediatedDisplayer::IsDevelopment() {
    return GlobalConfig::Ins().Environment() == LaunchEnvironment::Dev;
}

} // namespace zemko
