#pragma once

#include "framework/core/observer.h"
#include "framework/core/scene/list_container.h"
#include "framework/features/shops/ui_shop_item.h"
#include "framework/ui/widgets/ui_count_down_time.h"

namespace zemko {

class Currency;
class Item;
struct ChestDetail;
class UIShop;

/// The item views of a shop. An item's own view template wins over the container's.
class ShopItemContainer : public UIListContainer<ShopItemPtr, UIShopItem> {
public:
    explicit ShopItemContainer(UIShop& shop) : shop(shop) {}

private:
    Prefab GetPrefab(const ShopItemPtr& item, int index) override;

    UIShop& shop;
};

/// One shop of the UserShop, which sells its items for currency. A shop that the user does not
/// have shows no items. `container` holds the ViewTemplate of the item views.
class UIShop : public Component, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int shopId MEMBER shopId NOTIFY changed)
    Q_PROPERTY(zemko::UICountDownTime* refreshTime MEMBER refreshTime)
    Q_PROPERTY(QQuickItem* container MEMBER container)

    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(bool rotating MEMBER rotating NOTIFY changed)
    Q_PROPERTY(bool empty MEMBER empty NOTIFY changed)

public:
    UIShop() : itemContainer(*this) {}

    std::vector<UIShopItem*> UIShopItems() const;
    void OnNotify(IObservable& record, const QStringList& scopes) override;
    virtual void UpdateShopItems();

    Event<UIShopItem&> onShopItemSelected;
    Event<UIShopItem&> onBuyShopItem;
    Event<ShopItem&, Item&> onBuyItem;
    Event<ShopItem&, Currency&> onBuyCurrency;
    Event<ShopItem&, const ChestDetail&> onBuyChest;

signals:
    void changed();
    /// For QML, after the events, with the item's shown name.
    void itemBought(const QString& name);
    void itemSelected(const QString& name);

protected:
    friend class ShopItemContainer;

    void OnFirstFrame() override;

    /// The shop's own order, unless a subclass sorts.
    virtual std::vector<ShopItemPtr> SortShopItems(std::vector<ShopItemPtr> items) { return items; }
    /// None leaves the choice to the item and the container.
    virtual Prefab GetCustomTemplate(const ShopItemPtr& /*item*/) { return {}; }
    virtual void OnSelectItem(UIShopItem& /*view*/) {}
    /// Charges the price and grants the content, or only selects an item that the user cannot
    /// have: one too dear, sold out, or whose content the tables lack.
    virtual void OnShopItemClicked(UIShopItem& view);
    virtual void ApplyBuyItem(ShopItem& item);
    virtual void ApplyBuyCurrency(ShopItem& item);
    virtual void ApplyBuyChest(ShopItem& item);

private:
    void Select(UIShopItem& view);

    int shopId = -1;
    UICountDownTime* refreshTime = nullptr;
    QQuickItem* container = nullptr;

    QString title;
    bool rotating = false;
    bool empty = true;

    ShopItemContainer itemContainer;
};

} // namespace zemko
