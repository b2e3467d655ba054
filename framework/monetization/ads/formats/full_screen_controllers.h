/*
 * Declares the controllers of the full-screen formats over a common base that starts a show and
 * notices its end. Subclasses decide in ShowAds() whether to call StartShow(), and their protected
 * overrides receive the displayers' events through the wiring of AdsController::AddDisplayer().
 * Interstitials add a cool-down to this, and the other two formats do not wait between shows.
 */
#pragma once

#include "framework/monetization/ads/formats/ads_controller.h"

namespace zemko {

/// Shows one ad at a time, and counts as showing until its displayer reports it hidden.
class FullScreenController : public AdsController {
public:
    using AdsController::AdsController;

protected:
    /// False when no displayer has an ad.
    bool StartShow();

private:
    void OnCurrentHidden();

    // Still points at the last displayer after its ad is hidden, so IsShowing, not this pointer,
    // tells whether a show is running.
    AdsDisplayer* current = nullptr;
};

/// Keeps a cool-down, which starts at start-up, with each interstitial and after a rewarded ad.
class InterstitialController : public FullScreenController {
public:
    // The Preferences key of the running count. With a changed string the old count would no
    // longer be read.
    static constexpr auto kInterShowCount = "zemkoscore_inter_show";

    InterstitialController() : FullScreenController(AdsType::INTERSTITIAL) {}

    void Init() override;
    void ShowAds() override;
    // Looks at the cool-down alone: a true answer does not mean that an ad has loaded or that none
    // is showing.
    bool ShouldShowAds() const;

    // ShowAds() reads this but does not clear it, so it stays in force until whoever set it resets
    // it.
    bool forceShow = false;

protected:
    void OnAdsLoaded(AdsDisplayer& displayer) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const QString& message) override;
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsClicked(AdsDisplayer& displayer) override;

private:
    void RestartCoolDown();

    // Each restart overwrites this, so waits do not add up: an interstitial and a rewarded ad
    // close together leave one full wait, counted from the later restart.
    QDateTime nextShowTime;
};

class RewardAdsController : public FullScreenController {
public:
    static constexpr auto kRewardShowCount = "zemkoscore_reward_show";

    RewardAdsController() : FullScreenController(AdsType::REWARDED) {}

    void ShowAds() override;

protected:
    void OnAdsLoaded(AdsDisplayer& displayer) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const QString& message) override;
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsShowFailed(AdsDisplayer& displayer) override;
    void OnAdsShowComplete(AdsDisplayer& displayer) override;
    void OnAdsClicked(AdsDisplayer& displayer) override;
    void OnAdsCancel(AdsDisplayer& displayer) override;
};

// Does not override the load handlers, so a load only notifies the format's subscribers, and a
// failed load has no effect here.
class RewardInterController : public FullScreenController {
public:
    RewardInterController() : FullScreenController(AdsType::RWD_INTER) {}

    void ShowAds() override;

protected:
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsShowComplete(AdsDisplayer& displayer) override;
    void OnAdsCancel(AdsDisplayer& displayer) override;
};

} // namespace zemko
