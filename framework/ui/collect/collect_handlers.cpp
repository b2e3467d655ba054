/*
 * Plays waiting gains as bursts of flying units and lets the counter beside them climb as the
 * units land. A notice from the CollectingManager or a change of the popup queue leads to
 * PlayAnim(), which takes the matching requests out of the manager and passes them to DoPlay().
 * Landings come back through the callback of `animConfig` to OnAnimDone(), which ends the burst
 * once the share reaches 1. The currency and stat handlers override the taking and the landing to
 * drive their counters, and the stat handler also files its own requests.
 */
#include "framework/ui/collect/collect_handlers.h"

#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "platform/engine/scene/popups.h"

namespace zemko {

bool CollectHandler::CanPlayCollect() {
    const CollectingManager& manager = CollectingManager::Ins();
    return manager.AllowCollect && (manager.AllowPopupCollect() || Popups::Ins().QueueSize() == 0);
}

void CollectHandler::OnCreate() {
    if (!animConfig)
        throw Error("A collect handler needs an animConfig");
    // Bursts are never cancelled, so a unit can land after this handler is gone. The QPointer then
    // reads as null and the landing is ignored.
    animConfig->onAnimDone = [handler = QPointer(this)](int count, float percent) {
        if (handler)
            handler->OnAnimDone(count, percent);
    };
}

void CollectHandler::OnEnable() {
    // A request that comes while popups are queued stays in the manager. This is what tries it
    // again when the queue changes.
    Popups::Ins().queueChanged.Add(WhileActive(), [this] { OnQueueUpdated(); });
    // Not at once: a new screen has no layout to fly over yet, and its counter may not be set up.
    Clock::Ins().NextFrame(WhileActive(),
                           [this] { CollectingManager::Ins().Subcribe(this, type); });
}

void CollectHandler::OnDisable() {
    if (CollectingManager* manager = CollectingManager::Existing())
        manager->Unsubcribe(this);
}

void CollectHandler::PlayAnim() {
    // Taking the requests out is what keeps the next notice from playing them a second time.
    DoPlay(CollectingManager::Ins().Find(type, true));
}

void CollectHandler::OnAnimDone(int count, float percent) {
    if (collectSfx)
        collectSfx->Play();
    OnProcess(count, percent);
    if (percent >= 1)
        HandleCollectingEnd();
}

void CollectHandler::DoPlay(const CollectingManager::Requests& requests) {
    if (requests.empty())
        return;
    if (startSfx)
        startSfx->Play();
    OnStart();
    for (const auto& request : requests)
        PlayCollect(*request);
}

void CollectHandler::PlayCollect(const CollectRequest& request) {
    // The look belongs to the next burst, so it is set before Collect(). Several requests share
    // one `animConfig` and overwrite it in turn.
    animConfig->Icon = request.icon;
    animConfig->Prefab = request.prefab;
    animConfig->Collect(request.amount);
    // No unit will land to bring the counter up to date.
    if (request.amount <= 0)
        OnAnimDone(0, 1);
}

void CollectHandler::OnQueueUpdated() {
    if (animConfig && CanPlayCollect())
        PlayAnim();
}

void CollectItemHandler::PlayAnim() {
    const auto found = CollectingManager::Ins().FindItems(itemType, true);
    DoPlay({found.begin(), found.end()});
}

void CollectCurrencyHandler::OnEnable() {
    // Set before the base class subscribes and cleared after it unsubscribes, so the counter
    // leaves gains to this handler for the whole time that it listens.
    Counter().CollectHandlerListening = true;
    CollectHandler::OnEnable();
}

void CollectCurrencyHandler::OnDisable() {
    CollectHandler::OnDisable();
    Counter().CollectHandlerListening = false;
}

void CollectCurrencyHandler::PlayAnim() {
    const auto currency = Counter().Currency();
    if (const auto request =
            currency ? CollectingManager::Ins().FindCurrency(currency->Id(), true) : nullptr) {
        // Puts the counter back to the balance before the gain, from where the landings raise it
        // again.
        Counter().ShowLastValue();
        DoPlay({request});
    }
}

void CollectCurrencyHandler::OnAnimDone(int, float percent) {
    if (collectSfx)
        collectSfx->Play();
    // Overlapping bursts can report more than 1. A share of 1.2 is shown as 1, so the counter
    // stops at the real balance.
    Counter().ShowLastValueWithPercent(std::min(percent, 1.0f));
    if (const auto currency = Counter().Currency())
        currency->NewValueChanged = false;
    UserCurrency::Ins().dirty = true;
    if (percent >= 1)
        HandleCollectingEnd();
}

ICurrencyCounter& CollectCurrencyHandler::Counter() const {
    auto* counter = dynamic_cast<ICurrencyCounter*>(uiCurrency);
    if (!counter)
        throw Error("A currency's collect handler needs a currency counter");
    return *counter;
}

void CollectStatHandler::OnEnable() {
    if (const auto* counter = dynamic_cast<IStatCounter*>(uiUserStat);
        counter && counter->Stat() != -1)
        statId = counter->Stat();
    if (statId == -1)
        return;
    CollectHandler::OnEnable();
    // Both start at the present value, so a call without a change gives a difference of 0 and no
    // burst.
    currentValue = lastValue = UserData::Stat(statId).AsInt();
    // A frame later, so as to come after the counter, which shows a new value as soon as it hears
    // of it.
    Clock::Ins().NextFrame(WhileActive(), [this] {
        UserData::Ins().Subscribe(
            QString::number(statId), WhileActive(), [this](BaseUserData&) { OnStatChanged(); },
            true);
    });
}

void CollectStatHandler::PlayAnim() {
    if (const auto request = CollectingManager::Ins().FindStat(statId, true))
        DoPlay({request});
}

void CollectStatHandler::OnAnimDone(int count, float percent) {
    CollectHandler::OnAnimDone(count, percent);
    // From 100 to 150, a share of 0.5 shows 125. Subtracting as double avoids int overflow, and
    // the 10 digits of the last landing are enough for any int.
    const double diff = double(currentValue) - lastValue;
    ShowValue(
        QString::number(lastValue + diff * std::min(percent, 1.0f), 'g', percent < 1 ? 7 : 10));
}

void CollectStatHandler::OnStatChanged() {
    // The old current value becomes the last one: going from 100 to 130 leaves 100 in `lastValue`
    // and a difference of 30.
    lastValue = std::exchange(currentValue, UserData::Stat(statId).AsInt());
    const int diff = StatValue(currentValue) - lastValue;
    if (diff <= 0 || !animConfig || !animConfig->IsActive() ||
        CollectingManager::Ins().FindStat(statId, false))
        return;
    // The counter may already show the new value, so it is set back before the units fly.
    ShowValue(QString::number(lastValue));
    Clock::Ins().NextFrame(this, [this, diff] {
        CollectingManager::Ins().AddRequest(std::make_shared<CollectStat>(statId, diff), true);
    });
}

void CollectStatHandler::ShowValue(const QString& text) {
    if (auto* counter = dynamic_cast<IStatCounter*>(uiUserStat))
        counter->UpdateText(text);
}

} // namespace zemko
