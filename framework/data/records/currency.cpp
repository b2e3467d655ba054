/*
 * Clamps balances to between 0 and the maximum, notifies the currency's scope and runs the timer
 * that grows the balance. A spend or gain enters through AddValue(), which works out what really
 * moved, lets UpdateGrowTime() restart the timer, and then raises events and analytics. Growth
 * enters through UpdateGrow(), which awaits Grow() and ends in SetValue(). Both timer paths share
 * updatingGrowValue, which keeps UpdateGrow() out while either one waits.
 */
#include "framework/data/records/currency.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "platform/base/saturate.h"

#include <QLocale>

#include <cmath>

namespace zemko {
namespace {

constexpr double kRetrySeconds = 5;

} // namespace

Currency::Currency(const CurrencyDefinition& definition)
    : id(definition.id),
      name(definition.name),
      value(definition.initialValue),
      lastValue(value),
      growTime(definition.id) {}

bool Currency::IsDefined() const {
    return GameDefinitionAsset::Ins().FindCurrency(id) != nullptr;
}

const CurrencyDefinition& Currency::Definition() const {
    return *GameDefinitionAsset::Ins().FindCurrency(id);
}

QString Currency::ValueString() const {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

void Currency::AddValue(double change, bool forceSave, UnitApplyType applyType) {
    // Without the NaN test the clamp below would turn such a change into a balance of 0.
    if (change == 0 || std::isnan(change))
        return;
    lastValue = value;
    // With a maximum of 100, adding 10 to 95 gives 100, and 5 is what the events and analytics
    // receive.
    value = std::max(0.0, std::min(value + change, MaxValue()));
    NewValueChanged = true;
    // A listener may change the balance again.
    const double moved = modifier = value - lastValue;
    UpdateGrowTime();
    DirtyAndNotify();

    if (moved < 0) {
        UserCurrency::Ins().NotifyCurrencyUsed(*this, applyType);
        TrackingManager::OnSpendCurrency(Saturate<qint64>(moved), name, "");
    } else if (moved > 0) {
        UserCurrency::Ins().NotifCurrencyAdded(*this, applyType);
        TrackingManager::OnEarnCurrency(Saturate<qint64>(moved), name, "");
    }
    if (forceSave)
        Record().Save();
}

void Currency::SetValue(double balance) {
    lastValue = value = std::max(0.0, std::min(balance, MaxValue()));
    modifier = 0;
    DirtyAndNotify();
}

void Currency::DirtyAndNotify() {
    Record().DirtyAndNotify({name});
}

void Currency::Unsubscribe(IObserver* observer) {
    // Existing() may give null, so an observer can still unsubscribe when there is no record.
    if (UserCurrency* record = UserCurrency::Existing())
        record->Unsubscribe(observer);
}

void Currency::UpdateLogin() {
    growTime.GetTime(UserData::UserId());
}

Task<> Currency::UpdateGrowTime() {
    // Only a drop through the cap starts a period: with a cap of 5, going from 5 to 3 does, while
    // 3 to 2 leaves the running one alone.
    if (!GrowOverTime() || lastValue < GrowMaxValue() || value >= GrowMaxValue())
        co_return;
    // Growth must not resume from the old deadline, which may be long past.
    ++updatingGrowValue;
    for (bool restarted = false; !restarted;)
        restarted = co_await Attempt(
            growTime.UpdateTimeBySecond(UserData::UserId(), Definition().growPeriod));
    --updatingGrowValue;
    DirtyAndNotify();
}

Task<> Currency::UpdateGrow() {
    if (updatingGrowValue > 0 || value >= GrowMaxValue() || LastSeconds() > 0)
        co_return;
    ++updatingGrowValue;
    // The result is ignored: after a failure a later UpdateGrow() tries again, whereas
    // UpdateGrowTime() loops until it succeeds.
    co_await Attempt(Grow());
    --updatingGrowValue;
    DirtyAndNotify();
}

BaseUserData& Currency::Record() {
    return UserCurrency::Ins();
}

Task<> Currency::Grow() {
    co_await growTime.GetTime(UserData::UserId());
    const double elapsed = -LastSeconds();
    if (elapsed <= 0)
        co_return;

    // A period of 0 would divide by zero below.
    const int period = std::max(Definition().growPeriod, 1);
    const double units = std::max(std::floor(elapsed / period), 1.0);
    const double remainder = elapsed > period ? std::fmod(elapsed, period) : 0;
    // The deadline moves first: if that fails, the same units are not granted twice.
    if (value + units < GrowMaxValue())
        co_await growTime.UpdateTimeBySecond(UserData::UserId(),
                                             remainder == 0 ? period : static_cast<int>(remainder));
    // Checked again, because the balance may have changed while the timer was awaited.
    if (value < GrowMaxValue()) {
        SetValue(std::min<double>(value + units, GrowMaxValue()));
        // SetValue() raises no gain event, so the cloud balance is queued here.
        UserCurrency::Ins().OnCurrencyUpdated(*this, UnitApplyType::Single);
    }
}

/// A failure is logged and answered only after a pause, so that the next try does not follow at
/// once.
Task<bool> Currency::Attempt(Task<> timerWork) {
    try {
        co_await timerWork;
        co_return true;
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
    // C++ does not allow co_await inside a catch handler, so the pause follows the block.
    co_await Delay(kRetrySeconds, TimeBase::Real);
    co_return false;
}

} // namespace zemko
