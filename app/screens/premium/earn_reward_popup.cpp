/*
 * Runs the popup that trades a watched ad for credit. Show() passes the callback through the
 * screen parameters, and SetParams() stores it and records the popup as the open one. The ad
 * button then drives two coroutines: one reports the finished ad to the backend, the other
 * confirms the reward, fetches the new balance and closes the popup. OnHide() always brings up the
 * subscription offer.
 */
#include "app/screens/premium/earn_reward_popup.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/profile/currencies.h"
#include "app/screens/premium/subscription_popup.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

constexpr auto kName = "EarnReward";

struct State : Service<State> {
    // Weak, so Ins() gives null once the popup has been destroyed, even if OnHide() never ran.
    QPointer<EarnRewardPopup> ins;
};

} // namespace

EarnRewardPopup* EarnRewardPopup::Ins() {
    return State::Ins().ins;
}

void EarnRewardPopup::Show(std::function<void()> callback) {
    if (!Ins())
        ShowWithParamsAndMethod(kName, PopupShowMethod::NO_QUEUE, {std::move(callback)});
}

void EarnRewardPopup::Dismiss() {
    if (EarnRewardPopup* open = Ins())
        open->Hide();
}

void EarnRewardPopup::SetParams(const ScreenParams& params) {
    if (!params.empty())
        action = params.at(0).As<std::function<void()>>();
    // Recorded here already, so that a second Show() before OnShow() finds this popup and does
    // nothing.
    State::Ins().ins = this;
}

void EarnRewardPopup::OnShow() {
    UpdateCountText();
    GameManager::Ins().SetCurrAdsVisible(false);
    BasePopup::OnShow();
    if (uIRewardAdsButton) {
        connect(uIRewardAdsButton, &UIRewardAdsButton::showAdsCompleted, this,
                [this](bool completed) { ShowAdsCompleted(completed); });
        connect(uIRewardAdsButton, &UIRewardAdsButton::adsRewarded, this,
                [this] { OnAdsRewared(); });
    }
    // OnHide() shows the subscription offer again, so the one underneath is closed here, a second
    // after this popup opens.
    Clock::Ins().After(this, 1, TimeBase::Real, [] { SubscriptionPopup::Dismiss(); });
    State::Ins().ins = this;
}

void EarnRewardPopup::OnHide() {
    BasePopup::OnHide();
    SubscriptionPopup::Show();
    // Another popup may have recorded itself meanwhile; its entry must stay.
    if (State::Ins().ins == this)
        State::Ins().ins = nullptr;
}

Task<> EarnRewardPopup::ShowAdsCompleted(bool iscompleted) {
    if (!iscompleted)
        co_return;
    const ResponeResult answer = co_await GameService::TriggerWatchAds();
    if (answer.code != ResponseCode::SUCCESS)
        Dismiss();
}

Task<> EarnRewardPopup::OnAdsRewared() {
    const ResponeResult done = co_await GameService::WatchAdsDone();
    // A failure here or in the next request leaves the popup open, with the count, the balance and
    // the callback untouched.
    if (done.code != ResponseCode::SUCCESS)
        co_return;
    const auto credit = co_await GameService::GetUserCredit();
    if (!credit || !credit->data)
        co_return;
    // The balance is set before the broker and the callback run, so both find the new value.
    TokenCredit::SetValue(*credit->data);
    Log::Info("USER CREDIT " + QString::number(*credit->data));
    ++GameManager::Ins().CoundAds;
    UpdateCountText();
    GameBroker::Notify({"GetCreditComplete"});
    if (action)
        Guarded(action);
    Dismiss();
}

void EarnRewardPopup::UpdateCountText() {
    // After three credited ads this reads "Watch Ads: 3/20"; the 20 is fixed text.
    SetProperty(this, countText, QString("Watch Ads: %1/20").arg(GameManager::Ins().CoundAds),
                &EarnRewardPopup::countTextChanged);
}

} // namespace vela
