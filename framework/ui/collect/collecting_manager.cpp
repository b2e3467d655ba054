/*
 * Turns the user's gains into requests, filed by CollectType, and hands them out to the handlers.
 * The record events hooked up in Init() end in AddRequest(), which stores a request before it
 * notifies, so that an observer that reacts at once finds it. Handlers then look or take through
 * the Find methods, most of which rest on Matching(). What nobody takes stays until it is removed
 * or the user's currency record raises OnDelete.
 */
#include "framework/ui/collect/collecting_manager.h"

#include "framework/core/util/list_ext.h"
#include "framework/data/definitions/consumed_rewards.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_inventory.h"

namespace zemko {

CollectCurrency::CollectCurrency(const Currency& currency, qint64 amount)
    : CollectRequest(CollectType::Currency, amount, currency.Icon()), currencyId(currency.Id()) {}

CollectStat::CollectStat(int statId, int amount)
    : CollectRequest(
          CollectType::Stat, amount,
          FieldOf(UserPropertyAsset::Ins().FindStat(statId), &StatDefinition::displayIcon)),
      statId(statId) {}

// Goes through the list of one type in order of arrival. The cast skips entries that are not a
// Request, and `atMost` limits what is removed as well as what is returned: with 1, the second of
// two equal requests stays behind.
template <class Request, class Key>
CollectingManager::ListOf<Request> CollectingManager::Matching(CollectType type, Key Request::*key,
                                                               int id, bool andRemove, int atMost) {
    ListOf<Request> found;
    for (const auto& request : requests[type]) {
        const auto typed = std::dynamic_pointer_cast<Request>(request);
        if (typed && (*typed).*key == id && std::ssize(found) < atMost)
            found.push_back(typed);
    }
    // Done after the loop, because erasing inside it would invalidate its iterators. `found`
    // shares ownership, so the removed requests live on for the caller.
    if (andRemove)
        ListExt::RemoveAll(requests[type], Requests(found.begin(), found.end()));
    return found;
}

void CollectingManager::Init() {
    UserCurrency::Ins().OnCurrencyAdded.Add(this, &CollectingManager::OnCurrencyAdded);
    UserInventory::Ins().onItemAdded.Add(this, &CollectingManager::OnItemAdded);
    UserInventory::Ins().onChestKeyAdded.Add(this, &CollectingManager::OnChestKeyAdded);
    // One user's gains must not fly for the next.
    UserCurrency::Ins().OnDelete.Add(this, &CollectingManager::ForgetRequests);
}

void CollectingManager::OnCurrencyAdded(Currency& currency, UnitApplyType) {
    // Casting a double beyond the range of qint64 is undefined, so a gain of 1e20 becomes 1e15
    // first. The cast drops fractions: 2.7 gives 2, and 0.5 gives a request for 0, which a handler
    // completes without units.
    constexpr double kLargestGain = 1e15;
    if (currency.Modifier() > 0 && !ignoreCurrencies.contains(currency.Id()))
        AddRequest(CollectCurrency(
                       currency, static_cast<qint64>(std::min(currency.Modifier(), kLargestGain))),
                   true);
}

void CollectingManager::OnItemAdded(Item& item, int amount, UnitApplyType) {
    const ItemDetail& detail = *item.Detail();
    AddRequest(std::make_shared<CollectItem>(detail.definitionId, amount, detail.icon,
                                             detail.UIInstance()),
               true);
}

void CollectingManager::OnChestKeyAdded(ChestKey& key, int amount, UnitApplyType) {
    const Sprite icon = FieldOf(key.ChestDetail(), &ChestDetail::keyIcon);
    AddRequest(std::make_shared<CollectRequest>(CollectType::ChestKey, amount, icon), true);
}

void CollectingManager::AddRequest(std::shared_ptr<CollectRequest> request, bool notify) {
    // Read before the move, which leaves `request` empty.
    const CollectType type = request->type;
    requests[type].push_back(std::move(request));
    if (notify)
        Notify(type);
}

void CollectingManager::AddRequest(const CollectCurrency& request, bool notify) {
    // The pointer found is the one in the list, so adding to it changes the waiting request: 50
    // waiting and 30 more play as one burst for 80, with the first one's icon. Once a handler has
    // taken the request, the next gain starts a new one.
    if (const auto waiting = FindCurrency(request.currencyId, false))
        waiting->amount += request.amount;
    else
        requests[request.type].push_back(std::make_shared<CollectCurrency>(request));
    if (notify)
        Notify(request.type);
}

void CollectingManager::AddRequest(const ConsumedReward& line) {
    if (line.Type == RewardType::Chest)
        AddRequest(std::make_shared<CollectRequest>(CollectType::ChestKey, line.Amount, line.Icon),
                   false);
}

CollectingManager::Requests CollectingManager::Find(CollectType type, bool andRemove) {
    // Taking leaves an empty list behind. Looking returns a copy of the list whose requests are
    // still the shared ones.
    return andRemove ? std::exchange(requests[type], {}) : requests[type];
}

std::shared_ptr<CollectCurrency> CollectingManager::FindCurrency(CurrencyId id, bool andRemove) {
    const auto found =
        Matching(CollectType::Currency, &CollectCurrency::currencyId, id, andRemove, 1);
    return found.empty() ? nullptr : found.front();
}

CollectingManager::ListOf<CollectItem> CollectingManager::FindItems(ItemDefinitionId id,
                                                                    bool andRemove) {
    return Matching(CollectType::Item, &CollectItem::definitionId, id, andRemove);
}

std::shared_ptr<CollectStat> CollectingManager::FindStat(int statId, bool andRemove) {
    const auto found = Matching(CollectType::Stat, &CollectStat::statId, statId, andRemove, 1);
    return found.empty() ? nullptr : found.front();
}

void CollectingManager::RemoveStat(int statId) {
    // Without a limit this drops every waiting request of the stat, where FindStat() takes one at
    // a time.
    Matching(CollectType::Stat, &CollectStat::statId, statId, true);
}

void CollectingManager::NotifyAll() {
    // Also wakes observers for requests that were added without a notice. A new CollectType has to
    // be added to this list.
    for (const CollectType type :
         {CollectType::Currency, CollectType::Item, CollectType::ChestKey, CollectType::Stat})
        Notify(type);
}

void CollectingManager::Subcribe(IObserver* observer, CollectType type) {
    // The scope must be the same name that Notify() uses. The direct call covers requests filed
    // before the observer came.
    provider.Subscribe(observer, {EnumName(type)});
    observer->OnNotify(*this, {EnumName(type)});
}

void CollectingManager::PopAllowPopup() {
    ListExt::Pop(Ins().allowFlags);
}

} // namespace zemko
