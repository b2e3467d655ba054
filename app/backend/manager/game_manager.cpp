/*
 * Decides when ads, the rating prompt and the subscription offer may appear. Two gates pace
 * interstitials: a count of calls in ShowInterAds() and a cool-down flag in ShowAdsAndOffer().
 * Both end in ShowAds(), which restarts the cool-down, so an ad from one path also affects the
 * other. Init() has to run to load the call interval and start the rating and app-open countdowns.
 * The credit cap is separate and follows the user's plan after a purchase.
 */
#include "app/backend/manager/game_manager.h"

#include "app/backend/cheat/cheat.h"
#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/manager/remote_config_manager.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "framework/monetization/ads/ads.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {
namespace {

constexpr int kRatingSeconds = 60;
constexpr int kAppOpenSeconds = 120;

bool IsSubscriber() {
    return UserProperty::IsSubcription() == 1;
}

int CreditCapOf(SubscriptionPlan plan) {
    switch (plan) {
    case SubscriptionPlan::Weekly:
        return 1000;
    case SubscriptionPlan::Monthly:
        return 6000;
    case SubscriptionPlan::Yearly:
        return 100000;
    // Any other number, `kNoPlan` included, gets 10, which is also the initial `MaxCredit`.
    default:
        return 10;
    }
}

} // namespace

GameManager::GameManager() {
    interstitialDue.Add(this, [] { Ads::ShowInterstitial(); });
    // The last argument is false, so the plan is read after a purchase and not during
    // construction.
    GameBroker::Subscribe(
        "PurchaseCompleted", this, [this](GameManager&) { UpMaxCredit(); }, false);
}

void GameManager::Init() {
    using enum RemoteConfigManager::styleint;
    // Both start at the same value, so the first interstitial waits for a full interval too.
    countCanShowAds = IntervalShowInterAds =
        RemoteConfigManager::IsRemoteStyleInt(INTERVAL_SHOW_INTER_ADS, 3);
    // A repeated Init() leaves a running countdown alone instead of pushing its end back.
    if (!ratingCountdown.IsActive())
        StartRatingCountdown();
    if (!appOpenCountdown.IsActive())
        StartCountdown(appOpenCountdown, "App-open", kAppOpenSeconds,
                       [] { Ads::SetDisplayable(AdsType::APP_OPEN, true); });
}

void GameManager::ShowInterAds(bool showSubscrip, float delay) {
    if (IsSubscriber())
        return;
    // With an interval of 3, three calls only count down (3 to 2, 1, 0) and the fourth goes on to
    // show the ad.
    if (countCanShowAds > 0) {
        --countCanShowAds;
        return;
    }
    // The manager may be gone when the delay ends, hence the QPointer instead of a bare `this`.
    Clock::Ins().After(delay, TimeBase::Real, [self = QPointer(this), showSubscrip] {
        if (!self)
            return;
        self->countCanShowAds = self->IntervalShowInterAds;
        self->ShowAds(true, showSubscrip);
    });
}

void GameManager::ShowAdsAndOffer(bool showInterstitial, bool showSubscrip, float delay) {
    if (IsSubscriber() || !IsCanShowADSAdsOffer)
        return;
    Clock::Ins().After(delay, TimeBase::Real,
                       [self = QPointer(this), showInterstitial, showSubscrip] {
                           if (!self)
                               return;
                           // Closed before ShowAds() starts the countdown that opens it again.
                           self->IsCanShowADSAdsOffer = false;
                           self->ShowAds(showInterstitial, showSubscrip);
                       });
}

void GameManager::ShowGrating() {
    if (!IsCanShowGrating || UserSaveData::Ins().ratingDone)
        return;
    // Closes the gate and starts a new 60-second wait, so a user who dismisses the prompt without
    // rating can be asked again later.
    IsCanShowGrating = false;
    StartRatingCountdown();
    BasePopup::Show("Rating");
}

void GameManager::SetMaxcredit(int plan) {
    MaxCredit = CreditCapOf(static_cast<SubscriptionPlan>(plan));
    maxCreditChanged();
}

void GameManager::SetCurrAdsVisible(bool visible) {
    if (CurrAds && !IsSubscriber())
        CurrAds->setVisible(visible);
}

void GameManager::ShowAds(bool showInterstitial, bool showSubscrip) {
    // The cool-down starts even when only the offer was asked for.
    StartCountdown(adsCountdown, "Ad", timeShowInter, [this] { IsCanShowADSAdsOffer = true; });
    if (showInterstitial)
        interstitialDue();
    if (showSubscrip && UserSaveData::Ins().ratingDone)
        ShowSubscription();
}

void GameManager::ShowSubscription() {
    if (!OpenSubscription)
        BasePopup::Show("Subscription", PopupShowMethod::NO_QUEUE);
}

void GameManager::StartRatingCountdown() {
    StartCountdown(ratingCountdown, "Rating", kRatingSeconds, [this] { IsCanShowGrating = true; });
}

// Runs `onEnd` once after the given seconds, counted in one-second ticks. The tick keeps a
// reference to `countdown`, so pass a timer that lives as long as the manager, as the member
// timers do.
void GameManager::StartCountdown(Timer& countdown, const QString& name, int seconds,
                                 std::function<void()> onEnd) {
    Log::Info(QString("%1 countdown: %2 s").arg(name).arg(seconds));
    // Ends an earlier run of the same timer, so a restart counts from the full time again.
    countdown.Cancel();
    // A countdown of the run, which only lets the next ad or rating be shown.
    const Outliving ofTheRun{"the run's time between ads is counted whoever is signed in", this};
    if (seconds <= 0) {
        countdown = Clock::Ins().After(ofTheRun, 0, TimeBase::Game, std::move(onEnd));
        return;
    }
    countdown = Clock::Ins().Every(
        ofTheRun, 1, TimeBase::Game,
        [&countdown, name, left = seconds, onEnd = std::move(onEnd)]() mutable {
            --left;
            if (Cheat::IsShowTime())
                Log::Info(QString("%1 countdown: %2 s left").arg(name).arg(left));
            if (left > 0)
                return;
            // Stops the repeating timer before `onEnd`, which would otherwise run again on each
            // later tick.
            countdown.Cancel();
            onEnd();
        });
}

Task<> GameManager::UpMaxCredit() {
    const auto info = co_await GameService::GetUserInfoInternal();
    // A failed read is logged and leaves the cap as it was; so does a user without a subscription,
    // but silently.
    if (!info || !info->data)
        Log::Error("The credit cap was not updated: the user's plan could not be read");
    else if (info->data->IsSubscription())
        SetMaxcredit(static_cast<int>(info->data->SubscriptionPlan()));
}

} // namespace vela
