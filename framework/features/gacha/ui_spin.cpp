/*
 * Runs the page of a spin wheel: it fills the slots and the point track from the wheel that
 * `UserGatcha` holds, takes the payment, turns the wheel and grants the prize. The slot is drawn
 * by weight before the turn begins, so the animation only leads to a result that is already fixed.
 * The end of the turn calls the handler passed to `DoSpin()`, which grants, saves and, in a
 * multi-spin, schedules the next turn. `spining` and `multiSpinCount` together tell what is still
 * owed, and `FinishNow()` settles it when the page closes. Changes of the record or of the balance
 * come back through `UpdateUI()`.
 */
#include "framework/features/gacha/ui_spin.h"

#include "framework/data/records/currency.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/remote/remote_data_manager.h"
#include "framework/data/rewards/reward_consumer.h"
#include "framework/data/store/local_data.h"

#include <cmath>

namespace zemko {

// Slots.

void UISpinItem::SetData(const SpinItemConfig& value) {
    config = value;
    configured = true;
    if (reward)
        reward->SetData(config.reward);
    emit changed();
}

// The point track.

void UISpinPointReward::SetData(const PointReward& pointReward) {
    data = pointReward;
    if (reward)
        reward->SetData(data.reward);
    emit changed();
}

void UISpinPointReward::SetPosition(qreal value) {
    position = value;
    emit changed();
}

void UISpinPointReward::SetUnlocked(bool value) {
    unlocked = value;
    emit changed();
}

void UISpinPointReward::SetCanClaim(bool value) {
    canClaimed = value;
    emit changed();
}

// `unlocked` says that the points suffice and `canClaimed` that the reward is not taken yet; both
// are needed, since neither implies the other.
void UISpinPointReward::Claim() {
    Guarded([&] {
        if (unlocked && canClaimed && onClaimed)
            onClaimed(*this);
    });
}

void UISpinPointProgress::SetSpin(const SpinPtr& wheel) {
    const SpinDetail* detail = wheel ? wheel->Detail() : nullptr;
    // An empty list has to stop here, because the result of `max_element` is dereferenced below.
    if (!detail || detail->pointRewards.empty())
        return;
    spin = wheel;
    MaxRequired = std::ranges::max_element(detail->pointRewards, {}, &PointReward::point)->point;
    listContainer.SetList(rewardContainer, detail->pointRewards, [this](UISpinPointReward* mark) {
        // Marks sit in proportion to the highest requirement: rewards at 10, 20 and 50 points land
        // at 0.2, 0.4 and 1. The test for 0 keeps the division defined.
        mark->SetPosition(MaxRequired > 0 ? static_cast<float>(mark->Reward().point) /
                                                static_cast<float>(MaxRequired)
                                          : 0);
        mark->onClaimed = [this](UISpinPointReward& clicked) { OnRewardClicked(clicked); };
    });
    emit changed();
}

void UISpinPointProgress::SetValue(int point) {
    value = point;
    for (UISpinPointReward* mark : listContainer.UIList) {
        if (!mark || !mark->isVisible())
            continue;
        // With 20 points, a mark at 10 is unlocked and one at 50 is not. `CanClaim()` looks only
        // at earlier claims, so the mark at 50 can still be marked claimable while it is locked.
        mark->SetUnlocked(point >= mark->Reward().point);
        mark->SetCanClaim(spin && spin->CanClaim(mark->Reward().point));
    }
    emit changed();
}

void UISpinPointProgress::OnRewardClicked(UISpinPointReward& mark) {
    // The record is asked again, as the mark's own flag is only a copy from the last `SetValue()`.
    // The points are not compared here; `Claim()` has already tested `unlocked`.
    if (spin && spin->CanClaim(mark.Reward().point))
        DoClaimReward(mark, 1);
}

void UISpinPointProgress::DoClaimReward(UISpinPointReward& mark, int multiply) {
    // Recorded first, so that a second tap can never grant it twice.
    spin->DoClaim(mark.Reward().point);
    mark.SetCanClaim(false);
    RewardConsumer::ConsumeReward(mark.Reward().reward, multiply);
    UserGatcha::Ins().Save();
    emit rewardClaimed(&mark);
}

// The wheel.

void UISpin::OnFirstFrame() {
    if (countDownTime)
        countDownTime->StartWithDuration(static_cast<float>(UserGatcha::Ins().LastSeconds()));
    // Runs while `initialized` is still false, so that it does not start the countdown a second
    // time.
    UpdateSpinDetail();
    initialized = true;
}

void UISpin::OnEnable() {
    if (initialized)
        UpdateSpinDetail();
    // When the wheel is unchanged, `UpdateSpinDetail()` returns before it reaches its own call of
    // this, so the balance has to be followed from here. Before the first wheel is read, this does
    // nothing.
    FollowBalance();
    // A pause or a quit writes and uploads the payment before this runs, so the prize is written
    // and sent after it.
    Runtime::Current().pauseChanged.Add(WhileActive(), [this](bool paused) {
        if (paused)
            FinishAndSave();
    });
    Runtime::Current().quitting.Add(WhileActive(), [this] { FinishAndSave(); });
}

void UISpin::FinishAndSave() {
    // Between two turns of a multi-spin `spining` is false while spins are still owed, hence the
    // second test. With nothing owed, no save or upload is made.
    if (!spining && multiSpinCount <= 0)
        return;
    FinishNow();
    LocalData::Ins().SaveAll(false);
    RemoteDataManager::Flush();
}

// Whether a spin can be paid changes with the balance.
void UISpin::FollowBalance() {
    if (!spinDetail)
        return;
    if (const auto currency = UserCurrency::Get(spinDetail->cost.currencyId))
        currency->Subscribe(WhileActive(), [this](BaseUserData&) { UpdateUI(); });
}

void UISpin::OnDisable() {
    FinishNow();
}

void UISpin::UpdateSpinDetail() {
    const SpinPtr& current = UserGatcha::Ins().Spin();
    // Compares the objects and not the ids, so a new period's wheel counts as new even when it
    // comes from the same definition.
    if (!current || current == spin)
        return;
    spin = current;
    spinDetail = spin->Detail();
    if (!spinDetail)
        return;
    const auto wheelSlots = SpinItems();
    // Stops at the shorter of the two lists. With 8 slots and 6 items, slots 7 and 8 get nothing
    // from this wheel; a slot that never got data stays unconfigured and is left out of the draw.
    for (std::size_t index = 0; index < wheelSlots.size() && index < spinDetail->spinItems.size();
         ++index)
        wheelSlots[index]->SetData(spinDetail->spinItems[index]);
    if (progress)
        progress->SetSpin(spin);
    UserGatcha::Ins().Subscribe(this, true, {UserGatcha::kSpinScope});
    FollowBalance();
    // A new wheel comes with a new period.
    if (countDownTime && initialized)
        countDownTime->StartWithDuration(static_cast<float>(UserGatcha::Ins().LastSeconds()));
}

void UISpin::OnNotify(IObservable& /*data*/, const QStringList& /*scopes*/) {
    UpdateUI();
}

void UISpin::UpdateUI() {
    // While the wheel turns the shown state stays frozen; the handlers that run at the end of a
    // turn call this again.
    if (spining || !spin || !spinDetail)
        return;
    if (price) {
        PriceConfig shown = spinDetail->cost;
        if (spin->FreeSpin())
            shown.value = 0;
        price->SetPrice(shown);
    }
    if (progress && spinDetail->pointEnabled)
        progress->SetValue(spin->Point());
    // A free spin needs no balance, so it enables the button by itself.
    spinInteractable = price && (spin->FreeSpin() || price->UserCanPay());
    multiSpinText = "x" + QString::number(spinDetail->multiSpin);
    if (multiSpinPrice) {
        // The discount is a factor: a cost of 100, 10 spins and a discount of 0.9 give 900.
        multiSpinPrice->SetPrice(spinDetail->cost * static_cast<float>(spinDetail->multiSpin) *
                                 spinDetail->multiSpinDiscount);
        multiSpinInteractable = multiSpinPrice->UserCanPay();
    }
    multiSpinShown = !spin->FreeSpin() && multiSpinCount <= 0;
    emit changed();
}

void UISpin::Spin() {
    Guarded([&] {
        // Nothing is paid for a spin that cannot turn.
        if (spining || !spin || !rotator || !price || !HasSlots())
            return;
        if (spin->FreeSpin()) {
            // Used up and saved before the turn, just as a payment is.
            spin->SetFreeSpin(false);
        } else {
            if (!price->UserCanPay())
                return;
            price->Currency()->AddValue(-static_cast<double>(spinDetail->cost.value));
        }
        UserGatcha::Ins().Save();
        DoSpin([this](UISpinItem& slot) { HandleSpinDone(slot); });
    });
}

void UISpin::MultiSpin() {
    Guarded([&] {
        // `multiSpinCount` closes the gap between two turns, when `spining` is false but the
        // series is not over.
        if (spining || multiSpinCount > 0 || !spin || !rotator || !HasSlots() || !multiSpinPrice ||
            !multiSpinPrice->UserCanPay())
            return;
        multiSpinPrice->Currency()->AddValue(
            -static_cast<double>(multiSpinPrice->PriceConfig()->value));
        UserGatcha::Ins().dirty = true;
        multiSpinCount = spinDetail->multiSpin;
        onMultiSpinStart();
        DoSpin([this](UISpinItem& slot) { HandleMultiSpinDone(slot); });
    });
}

bool UISpin::HasSlots() {
    return std::ranges::any_of(SpinItems(), &UISpinItem::Configured);
}

// Keeps two lists in step, so that the index of the drawn config leads back to its slot. Gives
// null when no slot is configured.
UISpinItem* UISpin::CalculateSelectedItem() {
    std::vector<const SpinItemConfig*> configs;
    std::vector<UISpinItem*> wheelSlots;
    for (UISpinItem* slot : SpinItems()) {
        if (slot->Configured()) {
            configs.push_back(&slot->Config());
            wheelSlots.push_back(slot);
        }
    }
    const SpinItemConfig* drawn = DrawByWeight(configs);
    // `DrawByWeight()` sorts a copy of its own, so `configs` still has the order of `wheelSlots`
    // here.
    const auto found = std::ranges::find(configs, drawn);
    return found == configs.end() ? nullptr : wheelSlots[found - configs.begin()];
}

void UISpin::DoSpin(std::function<void(UISpinItem&)> onDone) {
    if (!rotator) {
        Log::Error("Rotator can not be null!!!");
        return;
    }
    selectedItem = CalculateSelectedItem();
    if (!selectedItem) {
        Log::Error("The wheel has no wheelSlots");
        return;
    }
    if (spinSfx)
        spinSfx->Play();
    spining = true;
    onTurnDone = std::move(onDone);
    SetButtonsShown(false);
    onSpinStart();

    // Wound back by whole turns, which looks the same, so that every spin turns as far.
    rotator->setRotation(std::fmod(rotator->rotation(), 360.0));
    const double padding = SharedRandom().Float(-anglePadding, anglePadding);
    // The wheel turns backwards by `round` whole turns plus the slot's angle. With a slot at 90, a
    // padding of 5, 10 rounds and the page itself unrotated, the target is -3695: ten turns and 95
    // degrees, which leaves the slot 5 degrees off the top. The next spin starts from -95.
    const double target = -(selectedItem->rotation() + padding + round * 360.0 - rotation());
    dt = Tween::To(this, static_cast<double>(rotator->rotation()), target,
                   {.duration = rotateDuration,
                    .ease = rotationEase,
                    .base = TimeBase::Real,
                    .onComplete =
                        [this] {
                            // Cleared before the point is added, since `AddPoint()` notifies this
                            // page and `UpdateUI()` turns away calls during a spin.
                            spining = false;
                            if (auto* sound = qobject_cast<SoundyPlayer*>(spinSfx))
                                sound->Stop();
                            if (selectedItem && selectedItem->IsBigReward() && bigWinSfx)
                                bigWinSfx->Play();
                            if (spinDetail && spinDetail->pointEnabled && spin)
                                spin->AddPoint(1);
                            if (selectedItem)
                                std::exchange(onTurnDone, nullptr)(*selectedItem);
                        }},
                   [this](double angle) { rotator->setRotation(angle); });
    emit changed();
}

void UISpin::Grant(UISpinItem& slot) {
    RewardConsumer::ConsumeReward(slot.Config().reward, 1);
    UserGatcha::Ins().Save();
}

void UISpin::HandleSpinDone(UISpinItem& slot) {
    Grant(slot);
    SetButtonsShown(true);
    UpdateUI();
    onSpinStop(slot);
    emit spinStopped(&slot);
}

void UISpin::HandleMultiSpinDone(UISpinItem& slot) {
    // Counted down before anything else, so that the last turn already sees 0. A series of 3
    // schedules another turn at 2 and at 1, and ends at 0.
    --multiSpinCount;
    Grant(slot);
    UpdateUI();
    onSpinStop(slot);
    emit spinStopped(&slot);
    if (multiSpinCount <= 0) {
        onMultiSpinStop();
        SetButtonsShown(true);
        UpdateUI();
        return;
    }
    nextSpin = Clock::Ins().After(WhileActive(), delayPerSpin, TimeBase::Real, [this] {
        DoSpin([this](UISpinItem& next) { HandleMultiSpinDone(next); });
    });
}

void UISpin::SetButtonsShown(bool shown) {
    buttonsShown = shown;
    emit changed();
}

void UISpin::FinishNow() {
    Guarded([&] {
        if (spining) {
            dt.Complete();
        }
        // The rest of a multi-spin was paid for too.
        nextSpin.Cancel();
        // Settles the spins that never got their turn: each is drawn, given its point and granted
        // without any animation.
        while (multiSpinCount > 0) {
            UISpinItem* slot = CalculateSelectedItem();
            // Only `HandleMultiSpinDone()` lowers the counter, so without this exit a wheel with
            // no slot to draw would loop forever.
            if (!slot)
                break;
            // Normally the end of the turn adds the point; no turn runs here.
            if (spinDetail && spinDetail->pointEnabled && spin)
                spin->AddPoint(1);
            HandleMultiSpinDone(*slot);
            // The handler has just scheduled another turn if spins remain, and the loop pays that
            // spin out itself.
            nextSpin.Cancel();
        }
    });
}

} // namespace zemko
