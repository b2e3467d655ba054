#pragma once

#include "framework/core/definitions/asset_names.h"
#include "framework/core/definitions/typed_ids.h"
#include "framework/core/observer.h"
#include "framework/core/singleton.h"
#include "framework/data/definitions/content_view.h"
#include "framework/data/records/unit_apply_type.h"

namespace zemko {

class ChestKey;
class Currency;
class Item;
struct ConsumedReward;

/// Its name is the scope that is notified of a new request.
BOOST_DEFINE_ENUM_CLASS(CollectType, Currency, Item, ChestKey, Stat)

/// A gain that waits to fly to its counter.
struct CollectRequest {
    CollectRequest(CollectType type, qint64 amount, Sprite icon, ContentView prefab = {})
        : type(type), amount(amount), icon(std::move(icon)), prefab(std::move(prefab)) {}
    virtual ~CollectRequest() = default;

    CollectType type;
    qint64 amount;
    Sprite icon;
    /// Flies in place of the icon.
    ContentView prefab;
};

struct CollectCurrency : CollectRequest {
    CollectCurrency(const Currency& currency, qint64 amount);

    CurrencyId currencyId;
};

struct CollectItem : CollectRequest {
    CollectItem(ItemDefinitionId definitionId, int amount, Sprite icon, ContentView prefab)
        : CollectRequest(CollectType::Item, amount, std::move(icon), std::move(prefab)),
          definitionId(definitionId) {}

    ItemDefinitionId definitionId;
};

struct CollectStat : CollectRequest {
    CollectStat(int statId, int amount);

    int statId;
};

/// Turns the user's gains into requests, and keeps them until a handler beside a counter takes
/// them.
class CollectingManager : public Trackable,
                          public IObservable,
                          public SingletonMono<CollectingManager> {
public:
    template <class Request>
    using ListOf = std::vector<std::shared_ptr<Request>>;
    using Requests = ListOf<CollectRequest>;

    /// Listens to the signed-in user's records, once to each however often it is called.
    void Init();
    void OnCurrencyAdded(Currency& currency, UnitApplyType applyType);
    void OnItemAdded(Item& item, int amount, UnitApplyType applyType);
    void OnChestKeyAdded(ChestKey& key, int amount, UnitApplyType applyType);

    void AddRequest(std::shared_ptr<CollectRequest> request, bool notify);
    /// Merges into a waiting request of the same currency.
    void AddRequest(const CollectCurrency& request, bool notify);
    /// Only a chest line makes a request, and nobody is told.
    void AddRequest(const ConsumedReward& line);

    Requests Find(CollectType type, bool andRemove);
    std::shared_ptr<CollectCurrency> FindCurrency(CurrencyId id, bool andRemove);
    ListOf<CollectItem> FindItems(ItemDefinitionId id, bool andRemove);
    std::shared_ptr<CollectStat> FindStat(int statId, bool andRemove);
    void RemoveCurrency(CurrencyId id) { FindCurrency(id, true); }
    void RemoveItems(ItemDefinitionId id) { FindItems(id, true); }
    void RemoveStat(int statId);

    void Notify(CollectType type) { provider.Notify(*this, {EnumName(type)}); }
    void NotifyAll();
    /// The observer is also notified at once, so that it plays what is waiting.
    void Subcribe(IObserver* observer, CollectType type);
    void Unsubcribe(IObserver* observer) { provider.Unsubscribe(observer); }

    /// While a push is outstanding, requests play even when popups are queued. A pop too many
    /// throws.
    static void PushAllowPopup() { Ins().allowFlags.push_back(true); }
    static void PopAllowPopup();
    bool AllowPopupCollect() const { return !allowFlags.empty(); }

    void AddIgnoredCurrency(int currencyId) { ignoreCurrencies.insert(currencyId); }
    void RemoveIgnoredCurrency(int currencyId) { ignoreCurrencies.remove(currencyId); }

    /// While false nothing plays, and counters show a gain at once.
    bool AllowCollect = true;

private:
    template <class Request, class Key>
    ListOf<Request> Matching(CollectType type, Key Request::*key, int id, bool andRemove,
                             int atMost = INT_MAX);
    void ForgetRequests() { requests.clear(); }

    std::map<CollectType, Requests> requests;
    QList<bool> allowFlags;
    QSet<int> ignoreCurrencies;
    ObserverProvider<CollectingManager> provider;
};

} // namespace zemko
