/*
 * Keeps the user's shops in line with the shop table and announces their changes. OnLoad() handles
 * the shops that do not rotate, and UpdateLogin() makes and refreshes the rotating ones. The
 * Notify methods mark the record dirty, notify the scopes and then raise an event, which the cloud
 * mirror hears when remote storage is on.
 */
#include "framework/features/shops/user_shop.h"

#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"

namespace zemko {

std::vector<ShopItemPtr> UserShop::FindShopItems(int shopId) const {
    const ShopPtr shop = Find(shopId);
    return shop ? shop->ShopItems() : std::vector<ShopItemPtr>();
}

void UserShop::OnLoad() {
    for (const ShopPtr& shop : shops.Values()) {
        // Shop::Type() and the cloud mirror use Detail() unchecked, so lost shops have to go
        // before the later steps.
        if (!shop->Detail()) {
            shops.Remove(shop->Id());
            Log::Info(StringExt::Format("Shop {0} is gone from the table", shop->Id()));
        }
    }
    for (const ShopDetail* detail : ShopAsset::Ins().Shops()) {
        if (detail->activeOnLoad && !detail->refreshConfig.enabled && !shops.Contains(detail->id))
            Create(*detail);
    }
    // Runs after the creation above, so that new shops pass through their OnLoad() too.
    for (const ShopPtr& shop : shops.Values())
        shop->OnLoad();
    if (GlobalConfig::Ins().StoreRemoteData()) {
        OnShopRefresh.Add(this, &UserShop::UpdateRemoteShopRefreshed);
        OnShopItemUpdated.Add(this, &UserShop::UpdateRemoteShopItem);
        OnShopItemRemoved.Add(this, &UserShop::RemoveRemoteShopItem);
    }
}

ShopPtr UserShop::Create(const ShopDetail& detail) {
    return shops[detail.id] = std::make_shared<Shop>(detail);
}

void UserShop::UpdateLogin() {
    for (const ShopDetail* detail : ShopAsset::Ins().Shops()) {
        if (!detail->activeOnLoad || !detail->refreshConfig.enabled)
            continue;
        const ShopPtr shop = Find(detail->id);
        (shop ? shop : Create(*detail))->DoRefreshAsync(false);
    }
}

void UserShop::NotifyShopRefresh(Shop& shop) {
    DirtyAndNotify({QString::number(shop.Id())});
    OnShopRefresh(shop);
}

void UserShop::NotifyShopItemUpdated(Shop& shop, const ShopItemPtr& item) {
    dirty = true;
    // Item 12 of shop 3 notifies "12", which its item view follows, and then "3", which rebuilds
    // the shop's list.
    Notify({QString::number(item->DetailId())});
    Notify({QString::number(shop.Id())});
    OnShopItemUpdated(shop, *item);
}

void UserShop::NotifyShopItemRemoved(Shop& shop, const ShopItemPtr& item) {
    DirtyAndNotify({QString::number(shop.Id())});
    OnShopItemRemoved(shop, *item);
}

} // namespace zemko
