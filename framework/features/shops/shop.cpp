/*
 * Fills a shop with items and passes changes of its stock on to UserShop. RefreshAsync checks the
 * deadline; DoRefresh moves it, gathers candidates from the active layer or the base table, draws
 * from them and reports once at the end. Each held item tells its shop of a changed quantity
 * through OnUpdated, and the shop then removes the item or reports the update. Items hold raw
 * pointers into the definition tables, so OnLoad has to set them again from the saved ids.
 */
#include "framework/features/shops/shop.h"

#include "framework/core/util/list_ext.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/data/records/user_data.h"
#include "framework/features/shops/user_shop.h"

namespace zemko {
namespace {

using EntryList = std::vector<const ShopItemDetail*>;

/// At most one entry of kind One, first, then Many entries up to `maxSlot` in all.
EntryList DrawList(EntryList candidates, int maxSlot) {
    // The list is taken by value because drawing uses it up. With two entries of kind One, five of
    // kind Many and a maxSlot of 4, the result is one One and three Many; the second One is
    // dropped.
    EntryList ones;
    std::erase_if(candidates, [&](const ShopItemDetail* item) {
        if (item->kind != ShopItemKind::One)
            return false;
        ones.push_back(item);
        return true;
    });
    EntryList picked;
    if (!ones.empty())
        picked.push_back(ListExt::PopRandom(ones));
    // PopRandom takes the entry out of the list, so no entry is drawn twice, and a short list ends
    // the loop before maxSlot is reached.
    while (std::ssize(picked) < maxSlot && !candidates.empty())
        picked.push_back(ListExt::PopRandom(candidates));
    return picked;
}

/// One entry of each slot, in the order in which the slots first appear.
EntryList DrawSlots(const EntryList& candidates) {
    // A list comes into being only together with its first entry, so PopRandom below never gets an
    // empty one. Entries with slots 2, 2 and 1 give one of the first two, then the third.
    OrderedMap<int, EntryList> bySlot;
    for (const ShopItemDetail* item : candidates)
        bySlot[item->slot].push_back(item);
    EntryList picked;
    for (auto& [slot, items] : bySlot)
        picked.push_back(ListExt::PopRandom(items));
    return picked;
}

} // namespace

ShopItem::ShopItem(const ShopItemDetail& detail)
    : detailId(detail.id), quantity(detail.quantity), detail(&detail) {
    // A random item draws its content once, here, and keeps it, so that the shop shows and sells
    // the same thing until the next refresh. If the table is not found or draws nothing, contentId
    // is -1.
    if (detail.type != ShopItemType::Random)
        return;
    const RandomDetail* table = ItemAsset::Ins().FindRandomDetail(detail.contentId);
    const RandomContentDetail* drawn = table ? table->DoRandom() : nullptr;
    contentId = drawn ? drawn->contentId : -1;
}

int ShopItem::ContentId() const {
    // For a random item without a draw, the fallback is the id of its random table, not of an
    // item. Code that looks up items must therefore check contentId first, as Icon and
    // ItemTemplate do.
    return contentId != -1 ? contentId : detail->contentId;
}

Sprite ShopItem::Icon() const {
    // An icon set on the entry itself wins over that of its content.
    if (detail->icon)
        return detail->icon;
    switch (detail->type) {
    case ShopItemType::Currency: {
        const CurrencyDefinition* currency = GameDefinitionAsset::Ins().FindCurrency(ContentId());
        return currency ? currency->bigIcon : Sprite();
    }
    case ShopItemType::Item:
    case ShopItemType::Random: {
        const ItemDetail* item = ItemAsset::Ins().Find(ContentId());
        // Without the check of contentId, a random table's id could match an unrelated item and
        // show its icon.
        return item && (detail->type == ShopItemType::Item || contentId != -1) ? item->icon
                                                                               : Sprite();
    }
    case ShopItemType::Chest: {
        const ChestDetail* chest = ChestAsset::Ins().Find(ContentId());
        return chest ? chest->icon : Sprite();
    }
    case ShopItemType::All:
        break;
    }
    return {};
}

ContentView ShopItem::ItemTemplate() const {
    const bool sellsItem = detail->type == ShopItemType::Item ||
                           (detail->type == ShopItemType::Random && contentId != -1);
    const ItemDetail* item = sellsItem ? ItemAsset::Ins().Find(ContentId()) : nullptr;
    return item ? item->UIInstance() : ContentView();
}

void ShopItem::AddQuantity(int amount) {
    // A quantity of -1 is never counted down, so such an item does not run out and sends no
    // update.
    if (quantity == -1)
        return;
    // Stops at 0: a stock of 3 with an amount of -5 becomes 0, not -2, which also keeps it from
    // reaching -1 by subtraction.
    quantity = std::max(0, quantity + amount);
    OnUpdated(*this);
}

// Sets both values as given and does not raise OnUpdated, so the shop neither removes the item nor
// tells observers.
void ShopItem::SetState(int newQuantity, int newContentId) {
    quantity = newQuantity;
    contentId = newContentId;
}

// The shop's id is also the id of its refresh timer.
Shop::Shop(const ShopDetail& detail) : shopId(detail.id), refreshTime(detail.id) {}

bool Shop::RefreshEnabled() const {
    const ShopDetail* detail = Detail();
    return detail && detail->refreshConfig.enabled;
}

bool Shop::CanRefresh() const {
    return RefreshEnabled() && LastSeconds() < 0 && !refreshing;
}

bool Shop::HaveFreeItem() const {
    return std::ranges::any_of(shopItems, [](const auto& entry) {
        const ShopItem& item = *entry.second;
        // An uncounted item, with a quantity of -1, is not reported as free even at a price of 0.
        return item.Quantity() >= 1 && item.Detail() && item.Price().value == 0;
    });
}

Task<> Shop::RefreshAsync(bool forced) {
    // The refresh can be suspended while it waits for the time, so a second call in between ends
    // here instead of drawing twice.
    if (refreshing)
        co_return;
    refreshing = true;
    try {
        // A forced refresh skips the question for the deadline. If the deadline still lies ahead,
        // observers are notified and the stock stays.
        if (!forced && co_await refreshTime.GetTime(UserData::UserId()) > Clock::Ins().Now())
            Notify();
        else
            co_await DoRefresh();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    // Cleared after a failure too, so that a later tick tries again.
    refreshing = false;
}

Task<> Shop::DoRefresh() {
    const ShopDetail* detail = Detail();
    if (!detail)
        co_return;
    // The period is in minutes: 30 gives 1800 seconds.
    const int seconds = detail->refreshConfig.period * 60;
    // The shop is empty during the wait below, and the old stock and layer are kept aside so that
    // a failure can put them back. The exception then goes on to RefreshAsync, which logs it.
    auto oldItems = std::exchange(shopItems, {});
    const int oldLayerId = std::exchange(layerId, -1);
    try {
        co_await refreshTime.UpdateTimeBySecond(UserData::UserId(), seconds);
    } catch (...) {
        shopItems = std::move(oldItems);
        layerId = oldLayerId;
        throw;
    }
    // The table may have been replaced during the wait.
    detail = Detail();
    if (!detail)
        co_return;
    // The new stock starts afresh, so entries that were sold out before can be drawn again.
    removedItems.clear();
    const EntryList candidates = Candidates(*detail);
    const int maxSlot = detail->refreshConfig.maxSlot;
    // The type Slot decides first, whatever maxSlot says; for other types a maxSlot above 0 limits
    // the draw.
    const EntryList picked = detail->type == ShopType::Slot ? DrawSlots(candidates)
                             : maxSlot > 0                  ? DrawList(candidates, maxSlot)
                                                            : ShopAsset::Ins().FindByGroup(shopId);
    for (const ShopItemDetail* item : picked)
        Add(std::make_shared<ShopItem>(*item));
    UserShop::Ins().NotifyShopRefresh(*this);
}

// Also records in layerId which layer the stock comes from, for Resolve to use after a load. A
// layer without items counts as none: layerId then keeps the -1 that DoRefresh gave it.
std::vector<const ShopItemDetail*> Shop::Candidates(const ShopDetail& detail) {
    const ShopAsset& table = ShopAsset::Ins();
    if (const ShopLayer* layer = table.GetShopLayer(table.GetActiveLayer(), detail);
        layer && !layer->shopItems.empty()) {
        layerId = table.GetActiveLayer()->id;
        return PointersTo(layer->shopItems);
    }
    return table.FindByGroup(shopId);
}

void Shop::Add(const ShopItemPtr& item) {
    // An item replaced under the same id may still be held elsewhere, and must no longer report to
    // this shop.
    if (const ShopItemPtr replaced = shopItems.ValueOr(item->DetailId()))
        replaced->OnUpdated.Remove(this, &Shop::OnShopItemUpdated);
    shopItems[item->DetailId()] = item;
    Listen(*item);
}

// The caller must pass a pointer of its own, as OnShopItemUpdated does, because the map's copy is
// gone before the item is used again below.
void Shop::Remove(const ShopItemPtr& item) {
    item->OnUpdated.Remove(this, &Shop::OnShopItemUpdated);
    shopItems.Remove(item->DetailId());
    // Remembered so that OnLoad does not put a sold-out entry back on sale.
    if (!removedItems.contains(item->DetailId()))
        removedItems.append(item->DetailId());
    UserShop::Ins().NotifyShopItemRemoved(*this, item);
}

void Shop::Notify() const {
    // The scope is the shop's id as text, so shop 3 notifies with "3".
    UserShop::Ins().Notify({QString::number(shopId)});
}

void Shop::Listen(ShopItem& item) {
    item.OnUpdated.Add(this, &Shop::OnShopItemUpdated);
}

void Shop::OnShopItemUpdated(ShopItem& item) {
    const ShopDetail* detail = Detail();
    // The shop may be the item's last owner.
    const ShopItemPtr held = FindShopItem(item.DetailId());
    if (!held)
        return;
    // Only a stock of exactly 0 removes the item; -1 never does. Without a table entry for the
    // shop the item stays and is reported as updated.
    if (detail && detail->removeItemOutStock && item.Quantity() == 0)
        Remove(held);
    else
        UserShop::Ins().NotifyShopItemUpdated(*this, held);
}

void Shop::OnLoad() {
    const ShopDetail* detail = Detail();
    // Shops that never refresh take in table entries added since the last save. This runs before
    // the loop below, so the new items get their listener there too.
    if (detail && detail->activeOnLoad && !detail->refreshConfig.enabled) {
        for (const ShopItemDetail* entry : ShopAsset::Ins().FindByGroup(shopId)) {
            if (!shopItems.Contains(entry->id) && !removedItems.contains(entry->id))
                shopItems[entry->id] = std::make_shared<ShopItem>(*entry);
        }
    }
    for (const ShopItemPtr& item : shopItems.Values()) {
        // Saved items get their table pointer before anyone listens to them; those that no longer
        // resolve are dropped.
        if (const ShopItemDetail* entry = Resolve(item->DetailId())) {
            item->SetDetail(entry);
            Listen(*item);
        } else {
            shopItems.Remove(item->DetailId());
            Log::Warning(StringExt::Format("Shop {0} drops item {1}, which it no longer sells",
                                           shopId, item->DetailId()));
        }
    }
}

// The layer of the last draw is searched first, since it may define the same id differently. The
// base table comes second, and there an entry of another shop is refused.
const ShopItemDetail* Shop::Resolve(int detailId) const {
    const ShopAsset& table = ShopAsset::Ins();
    if (const ShopDetail* detail = Detail(); detail && layerId != -1) {
        if (const ShopLayer* layer = table.GetShopLayer(table.GetLayerById(layerId), *detail)) {
            if (const ShopItemDetail* entry = FindById(layer->shopItems, detailId))
                return entry;
        }
    }
    const ShopItemDetail* entry = table.FindItem(detailId);
    return entry && entry->shopId == shopId ? entry : nullptr;
}

// Takes over the deadline and the layer only. It resolves no items and notifies nobody.
void Shop::SetRemoteState(const QDateTime& nextRefresh, int newLayerId) {
    refreshTime.SetLocalTime(nextRefresh);
    layerId = newLayerId;
}

} // namespace zemko
