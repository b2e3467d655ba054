/*
 * Shows the items of one shop and carries out purchases from it. A notification for the shop's id
 * rebuilds the list in UpdateShopItems(), which ties the views' clicks to OnShopItemClicked(). A
 * click that cannot buy ends in Select(); otherwise the price is charged, the stock lowered and
 * the content granted by type, and only then do the general purchase event and the QML signal go
 * out.
 */
#include "framework/features/shops/ui_shop.h"

#include "framework/core/util/string_ext.h"
#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_inventory.h"
#include "framework/data/rewards/reward_consumer.h"
#include "framework/features/shops/user_shop.h"

namespace zemko {
namespace {

/// Whether the tables still have what a purchase would give.
bool CanGrant(const ShopItem& item) {
    // ApplyBuyCurrency() and ApplyBuyChest() use their lookups unchecked and rely on this test
    // having passed. A currency is looked up among the user's records, items and chests in the
    // asset tables.
    switch (item.Type()) {
    case ShopItemType::Currency:
        return UserCurrency::Get(item.ContentId()) != nullptr;
    case ShopItemType::Item:
    case ShopItemType::Random:
        return ItemAsset::Ins().Find(item.ContentId()) != nullptr;
    case ShopItemType::Chest:
        return ChestAsset::Ins().Find(item.ContentId()) != nullptr;
    case ShopItemType::All:
        return true;
    }
    return false;
}

} // namespace

Prefab ShopItemContainer::GetPrefab(const ShopItemPtr& item, int index) {
    if (const Prefab custom = shop.GetCustomTemplate(item))
        return custom;
    if (item->Detail() && item->Detail()->viewTemplate)
        return item->Detail()->viewTemplate;
    return UIListContainer::GetPrefab(item, index);
}

std::vector<UIShopItem*> UIShop::UIShopItems() const {
    std::vector<UIShopItem*> views;
    for (const auto& view : itemContainer.UIList)
        views.push_back(view);
    return views;
}

void UIShop::OnFirstFrame() {
    if (shopId != -1)
        UserShop::Ins().Subscribe(this, {QString::number(shopId)});
}

void UIShop::OnNotify(IObservable&, const QStringList&) {
    UpdateShopItems();
}

void UIShop::UpdateShopItems() {
    const ShopPtr shop = UserShop::Ins().Find(shopId);
    // Without a shop of the user's own, the table still supplies the title above the empty list.
    const ShopDetail* detail = shop ? shop->Detail() : ShopAsset::Ins().FindShop(shopId);
    title = detail ? StringExt::ToLocalized(detail->displayName) : QString();
    rotating = shop && shop->RefreshEnabled();
    const std::vector<ShopItemPtr> items =
        shop ? SortShopItems(shop->ShopItems()) : std::vector<ShopItemPtr>();
    empty = items.empty();
    itemContainer.replacePrefab = detail && detail->replaceViewTemplate;
    itemContainer.SetList(container, items, [this](UIShopItem* view) {
        view->onShopItemClicked.Add(this, &UIShop::OnShopItemClicked);
    });
    // `rotating` is true only when the shop exists, which makes the use of `shop` here valid.
    if (refreshTime && rotating)
        refreshTime->StartWithDuration(static_cast<float>(shop->LastSeconds()));
    emit changed();
}

void UIShop::OnShopItemClicked(UIShopItem& view) {
    // The view may show another item once the stock has changed.
    const ShopItemPtr item = view.ShopItem();
    // Copied before the stock changes, because itemBought is emitted last and must name what was
    // bought.
    const QString name = view.NameText();
    // A view without a price component, or whose currency the user lacks, counts as unable to pay,
    // so it can only be selected, even at a price of 0.
    if (!view.UserCanPay() || view.OutStock()) {
        Select(view);
        return;
    }
    // Must come before the charge, or the user would pay for content that cannot be granted.
    if (!CanGrant(*item)) {
        Log::Warning(StringExt::Format("Shop item {0} sells {1}, which the tables lack",
                                       item->DetailId(), item->ContentId()));
        Select(view);
        return;
    }
    // A free item skips the currency record altogether; a price of 250 is booked as -250.
    if (const PriceConfig& price = item->Price(); price.value > 0)
        UserCurrency::Get(price.currencyId)
            ->AddValue(-static_cast<double>(price.value), true, UnitApplyType::Single);
    // The last unit takes the stock from 1 to 0, which is sold out; an unlimited item stays at -1.
    item->AddQuantity(-1);
    switch (item->Type()) {
    case ShopItemType::Currency:
        ApplyBuyCurrency(*item);
        break;
    case ShopItemType::Chest:
        ApplyBuyChest(*item);
        break;
    case ShopItemType::Item:
    case ShopItemType::Random:
        ApplyBuyItem(*item);
        break;
    case ShopItemType::All:
        break;
    }
    onBuyShopItem(view);
    emit itemBought(name);
}

void UIShop::Select(UIShopItem& view) {
    onShopItemSelected(view);
    OnSelectItem(view);
    emit itemSelected(view.NameText());
}

void UIShop::ApplyBuyItem(ShopItem& item) {
    const auto owned = UserInventory::FindOrCreate(ItemAsset::Ins().Find(item.ContentId()));
    if (!owned)
        return;
    // One unit of stock gives the entry's whole content value: with a value of 5 and a stock of 3,
    // the shop sells 15 in all.
    owned->AddAmount(item.ContentValue(), UnitApplyType::Single);
    onBuyItem(item, *owned);
}

void UIShop::ApplyBuyCurrency(ShopItem& item) {
    const auto currency = UserCurrency::Get(item.ContentId());
    currency->AddValue(item.ContentValue(), true, UnitApplyType::Single);
    onBuyCurrency(item, *currency);
}

void UIShop::ApplyBuyChest(ShopItem& item) {
    const ChestDetail& chest = *ChestAsset::Ins().Find(item.ContentId());
    RewardConsumer::OpenChest(chest, item.ContentValue());
    onBuyChest(item, chest);
}

} // namespace zemko
