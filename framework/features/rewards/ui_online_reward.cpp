/*
 * Draws the state that UserOnlineReward holds and turns taps into claims. The button and the list
 * controller first bring the record's online time up to date, then subscribe; from there OnNotify
 * reads the record and redraws, so a claim comes back to the screen as a notification. Between
 * notifications the countdowns run, and their end changes what is shown, not the record. Tap
 * decisions therefore go back to the record, whose ClaimReward checks the time once more.
 */
#include "framework/features/rewards/ui_online_reward.h"

#include "framework/core/util/string_ext.h"
#include "platform/engine/scene/property.h"

namespace zemko {
namespace {

// Uses the online time as stored, so a caller that needs the present value calls
// UpdateOnlineDuration first. A slot of 600 seconds with 450 stored leaves 150; with 700 stored
// the result stops at 0.
float RemainingTime(const OnlineReward* slot) {
    const qint64 seconds = slot ? slot->Seconds() : 0;
    return std::max(0.0F, float(seconds) - UserOnlineReward::Ins().OnlineDuration());
}

// A slot without a bundle, or a bundle without lines, leaves the view with what it showed before.
void ShowFirstLine(UIReward* view, const OnlineReward& slot) {
    if (!view || !slot.Reward)
        return;
    const auto lines = slot.Reward->rewards();
    if (!lines.empty())
        view->SetData(lines.front());
}

} // namespace

void UIOnlineRewardButton::OnEnable() {
    UserOnlineReward& record = UserOnlineReward::Ins();
    record.UpdateOnlineDuration();
    if (countDownTime)
        countDownTime->OnEndCountdown.Add(Owner(&countdownWatch), [this] { OnCountdownEnded(); });
    // Comes last because the record answers a new subscriber at once with OnNotify, which reads
    // the stored online time.
    record.Subscribe(this);
}

void UIOnlineRewardButton::OnDisable() {
    countdownWatch.ReleaseOwned();
    if (UserOnlineReward* record = UserOnlineReward::Existing())
        record->Unsubscribe(this);
}

void UIOnlineRewardButton::OnNotify(IObservable&, const QStringList&) {
    UserOnlineReward& record = UserOnlineReward::Ins();
    shown = record.CurrentReward();
    setVisible(shown != nullptr);
    if (!shown)
        return;
    MaxSeconds = static_cast<int>(shown->Seconds());
    SetProperty(this, minutes, shown->Minutes(), &UIOnlineRewardButton::changed);
    ShowFirstLine(reward, *shown);
    // A claim sets the stored time to 0 before it notifies, so a next slot of 900 seconds starts
    // its countdown at the full 900.
    const float remaining = RemainingTime(shown.get());
    SetHighlighted(remaining <= 0);
    if (countDownTime) {
        countDownTime->setVisible(remaining > 0);
        countDownTime->StartWithDuration(remaining);
    }
}

void UIOnlineRewardButton::OnCountdownEnded() {
    if (!shown)
        return;
    if (countDownTime)
        countDownTime->setVisible(false);
    SetHighlighted(true);
}

void UIOnlineRewardButton::SetHighlighted(bool value) {
    SetProperty(this, highlighted, value, &UIOnlineRewardButton::changed);
}

void UIOnlineRewardButton::OnClick() {
    if (!shown)
        return;
    UserOnlineReward& record = UserOnlineReward::Ins();
    // Judged by the record, not the countdown, which stops while the button is hidden.
    record.UpdateOnlineDuration();
    if (RemainingTime(shown.get()) > 0) {
        HandleOnClick();
        return;
    }
    if (record.FirstTimeReceive()) {
        // This does not notify, so the button keeps its highlight for the tap that claims.
        record.DisableFirstTime();
        HandleOnClick();
        return;
    }
    record.ClaimReward();
}

void UIOnlineReward::SetData(const OnlineRewardPtr& data) {
    slot = data;
    // Without a slot the old text and reward stay in place, and no signal is sent.
    if (!slot)
        return;
    minuteText = StringExt::ToLocalized("TXT_ONLINE_REWARD_MINUTES")
                     .replace("{minute}", QString::number(slot->Minutes()));
    received = slot->Claimed();
    ShowFirstLine(reward, *slot);
    // One signal covers slotId, minuteText and received, which were written directly.
    emit changed();
}

void UIOnlineReward::SetHighlight(bool value) {
    SetProperty(this, highlighted, value, &UIOnlineReward::changed);
}

void UIOnlineReward::SetCanClaim(bool value) {
    SetProperty(this, canClaim, value, &UIOnlineReward::changed);
}

void UIOnlineReward::SetRemainingTime(float seconds) {
    SetProperty(this, counting, seconds > 0, &UIOnlineReward::changed);
    if (countDownTime)
        countDownTime->StartWithDuration(seconds);
}

void UIOnlineReward::OnEnable() {
    if (countDownTime)
        countDownTime->OnEndCountdown.Add(Owner(&countdownWatch), [this] { OnCountdownEnded(); });
}

void UIOnlineReward::OnDisable() {
    countdownWatch.ReleaseOwned();
}

void UIOnlineReward::OnCountdownEnded() {
    SetProperty(this, counting, false, &UIOnlineReward::changed);
    SetData(slot);
    SetCanClaim(true);
}

void UIOnlineRewardController::OnEnable() {
    UserOnlineReward& record = UserOnlineReward::Ins();
    record.UpdateOnlineDuration();
    record.Subscribe(this);
}

void UIOnlineRewardController::OnDisable() {
    // The handlers on the items capture this controller, so they go when it is disabled; the next
    // OnNotify adds them again.
    forwarding.ReleaseOwned();
    if (UserOnlineReward* record = UserOnlineReward::Existing())
        record->Unsubscribe(this);
}

// Empty entries and hidden items are left out, so the result can be shorter than the list.
std::vector<UIOnlineReward*> UIOnlineRewardController::Items() const {
    std::vector<UIOnlineReward*> items;
    for (const auto& item : listContainer.UIList) {
        if (item && item->isVisible())
            items.push_back(item);
    }
    return items;
}

void UIOnlineRewardController::OnNotify(IObservable&, const QStringList&) {
    UserOnlineReward& record = UserOnlineReward::Ins();
    const auto current = record.CurrentReward();
    // Once every slot is claimed there is no current one: remaining is 0, no item matches, and
    // none is highlighted or claimable here.
    const float remaining = RemainingTime(current.get());
    const auto& dailySlots = record.Rewards();
    listContainer.SetList(container, dailySlots, [&](UIOnlineReward* item) {
        // Compares the shared pointers, so the item must already hold the record's own slot
        // object.
        const bool isCurrent = item->OnlineReward() == current;
        item->SetHighlight(isCurrent);
        item->SetCanClaim(isCurrent && remaining <= 0);
        // Every item counts the time of the current one; whether it shows it is the layout's.
        item->SetRemainingTime(remaining);
        // Each item is forwarded once, however often the list is drawn.
        item->OnClick.RemoveAll(Owner(&forwarding));
        // Listeners hear of the tap before the claim. The current slot is asked for again at that
        // moment, since it may have changed after the list was drawn.
        item->OnClick.Add(Owner(&forwarding), [this](UIOnlineReward& clicked) {
            OnOnlineRewardClicked(clicked);
            if (claimOnClick && clicked.OnlineReward() == UserOnlineReward::Ins().CurrentReward())
                UserOnlineReward::Ins().ClaimReward();
        });
    });
    SetProperty(this, slotCount, static_cast<int>(dailySlots.size()),
                &UIOnlineRewardController::changed);
    SetProperty(this, claimedCount,
                static_cast<int>(std::ranges::count_if(dailySlots, &OnlineReward::Claimed)),
                &UIOnlineRewardController::changed);
    if (refreshTime)
        refreshTime->StartWithDuration(static_cast<float>(record.LastSeconds()));
}

} // namespace zemko
