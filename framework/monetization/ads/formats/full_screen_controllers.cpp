/*
 * Runs interstitials, rewarded ads and rewarded interstitials. Each ShowAds() goes through
 * StartShow(), which picks a displayer, announces the show and starts it; the displayer's hide
 * event then ends it in OnCurrentHidden(). IsShowing, set and cleared by these two, keeps a second
 * show of the same format from starting. The remaining handlers pass displayer events on to
 * analytics and, except for rewarded interstitials, to the events of Ads.
 */
#include "framework/monetization/ads/formats/full_screen_controllers.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/monetization/ads/ads.h"
#include "platform/engine/storage/preferences.h"

namespace zemko {

namespace {

// Read when an event is reported, not when the show is asked for, so a label changed during an ad
// applies to that ad's later events.
const QString& Action() {
    return Ads::Ins().CustomAction;
}

/// Counts a show, and gives its number when that has an analytics event of its own.
std::optional<int> CountShow(const QString& key) {
    const int count = Preferences::Ins().GetInt(key) + 1;
    Preferences::Ins().SetInt(key, count);
    // The new count is stored whatever the result, so it keeps growing past 10. With 1 stored it
    // becomes 2 and is returned; with 10 stored it becomes 11 and nothing is returned, as for a
    // count of 1.
    return count >= 2 && count <= 10 ? std::optional(count) : std::nullopt;
}

} // namespace

bool FullScreenController::StartShow() {
    current = AvailableDisplayer();
    if (!current)
        return false;
    // Subscribed for this one show and removed when it ends, so handlers do not pile up when the
    // same displayer is used again.
    current->onAdsHide.Add(this, &FullScreenController::OnCurrentHidden);
    IsShowing = true;
    onAdsShow(*current);
    // Last, since a show may fail, and so end, inside this call.
    current->Show();
    // True even if the show has already failed inside Show(): it means that a displayer was found,
    // so callers do not report a no-fill.
    return true;
}

// Relies on `current`, which StartShow() sets before it subscribes this method.
void FullScreenController::OnCurrentHidden() {
    current->onAdsHide.RemoveAll(this);
    // Cleared before the event, so that a listener of onAdsHide finds the format free again.
    IsShowing = false;
    onAdsHide(*current);
}

void InterstitialController::Init() {
    // Without this, nextShowTime would be an unset date and the first interstitial would have no
    // wait.
    RestartCoolDown();
    if (AdsController* rewarded = Ads::GetAdsController(AdsType::REWARDED))
        rewarded->onAdsHide.Add(this, [this](AdsDisplayer&) { RestartCoolDown(); });
}

bool InterstitialController::ShouldShowAds() const {
    // The wait ends exactly at nextShowTime, not after it. The time is kept up even while the
    // switch is off, so turning the switch on applies what is left of the latest wait.
    return !Ads::Ins().InterAdSkipEnabled || nextShowTime <= Clock::Ins().Now();
}

void InterstitialController::ShowAds() {
    // `forceShow` overrides the cool-down only; an interstitial that is already showing still
    // blocks a new one.
    if (!IsShowing && (forceShow || ShouldShowAds())) {
        if (StartShow()) {
            // Only a show that started costs a new wait, so a no-fill leaves the next attempt free
            // to go ahead.
            RestartCoolDown();
            return;
        }
        // Reached only when an ad was allowed but none had loaded; a refusal by the cool-down is
        // not counted as a no-fill.
        TrackingManager::OnInterstitialNoFill();
    }
    // Each refusal ends here, so the requester hears false for a running ad, a cool-down and a
    // no-fill alike.
    Ads::UpdateShowAdsComplete(Type, false);
}

void InterstitialController::RestartCoolDown() {
    // The duration is in seconds, so 2.5 becomes 2500 ms. It is read at each restart, and a
    // changed setting leaves a wait that is already running as it is.
    nextShowTime = Clock::Ins().Now().addMSecs(std::llround(Ads::Ins().InterAdSkipDuration * 1000));
}

void InterstitialController::OnAdsLoaded(AdsDisplayer& displayer) {
    AdsController::OnAdsLoaded(displayer);
    TrackingManager::OnInterstitialLoad(displayer.NetworkName(), displayer.Placement());
    Ads::Ins().OnInterAdLoaded(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::OnAdsLoadFailed(AdsDisplayer& displayer, int code,
                                             const QString& message) {
    TrackingManager::OnInterstitialLoadFailed(displayer.NetworkName(), displayer.Placement());
    Ads::Ins().OnInterAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

// Runs on the displayer's own report. The controller's onAdsShow is a different event, which
// StartShow() raises before it calls Show(), so counting there would include shows that then fail.
void InterstitialController::OnAdsShow(AdsDisplayer& displayer) {
    TrackingManager::OnInterstitialShow(displayer.NetworkName(), displayer.Placement(), Action());
    if (const auto count = CountShow(kInterShowCount))
        TrackingManager::OnInterstitialShow(displayer.NetworkName(), displayer.Placement(), *count);
    Ads::Ins().OnInterAdShowed(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::OnAdsClicked(AdsDisplayer& displayer) {
    TrackingManager::OnInterstitialClick(displayer.NetworkName(), displayer.Placement());
    Ads::Ins().OnInterAdClicked(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::ShowAds() {
    // The order of the tests keeps a request during a running ad from being counted as a no-fill.
    // Unlike an interstitial, a refused request is not reported as false to Ads.
    if (!IsShowing && !StartShow())
        TrackingManager::OnRewardAdsNoFill();
}

void RewardAdsController::OnAdsLoaded(AdsDisplayer& displayer) {
    AdsController::OnAdsLoaded(displayer);
    TrackingManager::OnRewardAdsLoad(displayer.NetworkName(), displayer.Placement());
    Ads::Ins().OnRewardedAdLoaded(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsLoadFailed(AdsDisplayer& displayer, int code,
                                          const QString& message) {
    TrackingManager::OnRewardAdsLoadFailed(displayer.NetworkName(), displayer.Placement());
    Ads::Ins().OnRewardedAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code,
                                      message);
}

void RewardAdsController::OnAdsShow(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsShow(displayer.NetworkName(), displayer.Placement(), Action());
    if (const auto count = CountShow(kRewardShowCount))
        TrackingManager::OnRewardAdsShow(displayer.NetworkName(), displayer.Placement(), *count);
    Ads::Ins().OnRewardedAdShowed(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsShowFailed(AdsDisplayer& displayer) {
    Ads::Ins().OnRewardedAdShowFailed(displayer.NetworkName(), displayer.Placement());
}

// Completion does not end the show: IsShowing stays set until the displayer reports that it is
// hidden.
void RewardAdsController::OnAdsShowComplete(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsComplete(displayer.NetworkName(), displayer.Placement(), Action());
    Ads::Ins().OnRewardedAdCompleted(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsClicked(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsClick(displayer.NetworkName(), displayer.Placement(), Action());
    Ads::Ins().OnRewardedAdClicked(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsCancel(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsCanceled(displayer.NetworkName(), displayer.Placement(), Action());
    Ads::Ins().OnRewardedAdCanceled(displayer.NetworkName(), displayer.Placement());
}

void RewardInterController::ShowAds() {
    // Follows the rewarded ad: a request during a running ad is dropped without a trace, and only
    // a missing ad is tracked.
    if (!IsShowing && !StartShow())
        TrackingManager::OnRewardInterNoFill();
}

// Keeps no show count, so analytics gets a single call for each show.
void RewardInterController::OnAdsShow(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterShow(displayer.NetworkName(), displayer.Placement(), Action());
}

void RewardInterController::OnAdsShowComplete(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterShowComplete(displayer.NetworkName(), displayer.Placement());
}

void RewardInterController::OnAdsCancel(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterCancel(displayer.NetworkName(), displayer.Placement(), Action());
}

} // namespace zemko
