#pragma once

#include "framework/data/definitions/content_view.h"
#include "framework/data/definitions/shop_asset.h"
#include "framework/data/hub/feature_hooks.h"
#include "framework/data/time/synchronizable_time.h"

namespace zemko {

class Shop;

/// One item on offer, with the stock that is left of it: -1 for no limit, 0 once sold out.
class ShopItem : public Trackable {
public:
    ShopItem() = default;
    /// Draws the item that a Random entry sells.
    explicit ShopItem(const ShopItemDetail& detail);

    int DetailId() const { return detailId; }
    int Quantity() const { return quantity; }
    /// What a purchase gives: the drawn item of a Random entry, else the entry's content.
    int ContentId() const;
    int ContentValue() const { return detail->contentValue; }
    const PriceConfig& Price() const { return detail->price; }
    ShopItemType Type() const { return detail->type; }
    Sprite Icon() const;
    /// The sold item's own view, for items and drawn items.
    ContentView ItemTemplate() const;

    /// None only between a load and the shop's own OnLoad().
    const ShopItemDetail* Detail() const { return detail; }
    void SetDetail(const ShopItemDetail* value) { detail = value; }

    /// Changes nothing on an unlimited item. Otherwise raises OnUpdated, even when the stock was
    /// 0 already.
    void AddQuantity(int amount);
    /// Takes the state of another device.
    void SetState(int newQuantity, int newContentId);
    int DrawnContentId() const { return contentId; }

    Event<ShopItem&> OnUpdated;

private:
    int detailId = -1;
    int quantity = 0;
    /// The drawn item of a Random entry; -1 for the others.
    int contentId = -1;
    const ShopItemDetail* detail = nullptr;

    BOOST_DESCRIBE_CLASS(ShopItem, (), (), (), (detailId, quantity, contentId))
};

using ShopItemPtr = std::shared_ptr<ShopItem>;

/// The user's current selection from one shop of the shop table. A rotating shop replaces it
/// every `refreshConfig.period` minutes; the runtime hub starts that through DoRefreshAsync().
class Shop : public RefreshableShop, public Trackable {
public:
    Shop() = default;
    explicit Shop(const ShopDetail& detail);

    int Id() const { return shopId; }
    /// None once the table has lost the shop.
    const ShopDetail* Detail() const { return ShopAsset::Ins().FindShop(shopId); }
    ShopType Type() const { return Detail()->type; }
    int LayerId() const { return layerId; }
    /// In display order.
    std::vector<ShopItemPtr> ShopItems() const { return shopItems.Values(); }
    ShopItemPtr FindShopItem(int detailId) const { return shopItems.ValueOr(detailId); }
    /// Seconds until the next rotation; negative once it is due.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    QDateTime RefreshTime() const { return refreshTime.LocalTime(); }
    bool RefreshEnabled() const;
    bool CanRefresh() const override;
    bool Refreshing() const { return refreshing; }
    /// Some free item is still in limited stock.
    bool HaveFreeItem() const;

    /// Rotates when the deadline has passed, or at once when forced. A refresh under way makes
    /// this do nothing.
    void DoRefreshAsync(bool forced) override { RefreshAsync(forced); }
    /// The rotation itself. When the new deadline cannot be had, the old items come back.
    Task<> DoRefresh();

    void Add(const ShopItemPtr& item);
    /// A sold-out item that leaves for good, until the next rotation.
    void Remove(const ShopItemPtr& item);
    void Notify() const;

    /// Resolves the items read from the save, fills an always-on shop with the entries that the
    /// table has gained, and drops what the table has lost.
    void OnLoad();
    /// Takes the deadline and layer of another device.
    void SetRemoteState(const QDateTime& nextRefresh, int newLayerId);

private:
    Task<> RefreshAsync(bool forced);
    void OnShopItemUpdated(ShopItem& item);
    void Listen(ShopItem& item);
    /// The entries that the shop draws from now: the active layer's, or its own.
    std::vector<const ShopItemDetail*> Candidates(const ShopDetail& detail);
    const ShopItemDetail* Resolve(int detailId) const;

    int shopId = 0;
    SynchronizableTime refreshTime;
    OrderedMap<int, ShopItemPtr> shopItems;
    int layerId = -1;
    /// Sold-out items that left a shop which removes them; kept until the next rotation, so that
    /// a load does not bring them back.
    QList<int> removedItems;
    bool refreshing = false;

    BOOST_DESCRIBE_CLASS(Shop, (), (), (), (shopId, refreshTime, shopItems, layerId, removedItems))
};

using ShopPtr = std::shared_ptr<Shop>;

} // namespace zemko
