/*
 * Binds a view to one shop item and keeps what QML shows in step with it. SetData() swaps the
 * item, and an active view then listens for changes of both the item's entry and the balance of
 * its price's currency; either one runs UpdateUI(). A click changes nothing here: it raises an
 * event, and the listener decides whether to sell or select.
 */
#include "framework/features/shops/ui_shop_item.h"

#include "framework/core/util/number_ext.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_currency.h"
#include "framework/features/shops/user_shop.h"

namespace zemko {

void UIShopItem::SetData(const ShopItemPtr& item) {
    if (item == shopItem)
        return;
    if (templateInstance) {
        templateInstance->setVisible(false);
        Destroy(templateInstance);
    }
    Unsubscribe();
    shopItem = item;
    if (IsActive())
        Subscribe();
}

void UIShopItem::Subscribe() {
    if (!shopItem || !shopItem->Detail())
        return;
    // One token owns both subscriptions. Replacing it here, or resetting it in Unsubscribe(), ends
    // the earlier pair, so enabling and rebinding do not stack up callbacks.
    const Owner owner = &subscription.emplace();
    const auto update = [this](BaseUserData&) { UpdateUI(); };
    if (const auto currency = UserCurrency::Get(shopItem->Price().currencyId))
        UserCurrency::Ins().Subscribe(currency->Name(), owner, update, false);
    UserShop::Ins().Subscribe(QString::number(shopItem->DetailId()), owner, update, true);
}

void UIShopItem::Unsubscribe() {
    subscription.reset();
}

void UIShopItem::UpdateUI() {
    if (!shopItem || !shopItem->Detail())
        return;
    const ShopItemDetail& detail = *shopItem->Detail();
    if (const ContentView view = shopItem->ItemTemplate(); view && templateContainer) {
        if (!templateInstance)
            templateInstance = view.Instantiate(templateContainer);
        icon = QUrl();
    } else {
        icon = shopItem->Icon().Url();
    }
    const int amount = shopItem->ContentValue();
    // With `alwaysShowValue` off, an amount of 1 leaves the text empty and 2 is shown.
    valueText = alwaysShowValue || amount > 1 ? NumberExt::ToShortString(amount, 6) : QString();
    nameText = StringExt::ToLocalized(detail.name);
    // Has to precede `interactable` below, since UserCanPay() asks the price component.
    if (price)
        price->SetPrice(shopItem->Price());
    quantity = shopItem->Quantity();
    outStock = OutStock();
    interactable = (selectable || UserCanPay()) && !outStock;
    emit changed();
}

void UIShopItem::Click() {
    Guarded([this] {
        if (shopItem)
            onShopItemClicked(*this);
    });
}

} // namespace zemko
