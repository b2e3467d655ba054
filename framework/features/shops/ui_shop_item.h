#pragma once

#include "framework/core/scene/base_ui_data.h"
#include "framework/features/shops/shop.h"
#include "framework/features/shops/ui_price.h"

namespace zemko {

/// One item of a shop: its picture or its own view, name, amount, price and stock. While it is
/// enabled it follows the item and the balance of its price's currency.
class UIShopItem : public Component, public BaseUIData<ShopItemPtr> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* templateContainer MEMBER templateContainer)
    Q_PROPERTY(zemko::UIPrice* price MEMBER price)
    Q_PROPERTY(bool alwaysShowValue MEMBER alwaysShowValue)
    /// The button stays pressable while the user cannot pay, and a press only selects.
    Q_PROPERTY(bool selectable MEMBER selectable)

    /// The id of the item's entry in the shop table; -1 while none is bound.
    Q_PROPERTY(int itemId READ ItemId NOTIFY changed)
    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QString nameText MEMBER nameText NOTIFY changed)
    Q_PROPERTY(QString valueText MEMBER valueText NOTIFY changed)
    /// -1 for no limit.
    Q_PROPERTY(int quantity MEMBER quantity NOTIFY changed)
    Q_PROPERTY(bool outStock MEMBER outStock NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)

public:
    void SetData(const ShopItemPtr& item) override;
    const ShopItemPtr& ShopItem() const { return shopItem; }
    int ItemId() const { return shopItem ? shopItem->DetailId() : -1; }
    const QString& NameText() const { return nameText; }
    void UpdateUI();

    bool UserCanPay() const { return price && price->UserCanPay(); }
    bool OutStock() const { return shopItem && shopItem->Quantity() == 0; }

    Q_INVOKABLE void Click();

    Event<UIShopItem&> onShopItemClicked;

signals:
    void changed();

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();

    QQuickItem* templateContainer = nullptr;
    UIPrice* price = nullptr;
    bool alwaysShowValue = true;
    bool selectable = false;

    QUrl icon;
    QString nameText;
    QString valueText;
    int quantity = -1;
    bool outStock = false;
    bool interactable = false;

    ShopItemPtr shopItem;
    QPointer<QQuickItem> templateInstance;
    std::optional<Trackable> subscription;
};

} // namespace zemko
