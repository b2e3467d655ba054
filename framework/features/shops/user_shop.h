#pragma once

#include "framework/data/remote/mirrored_record.h"
#include "framework/features/shops/shop.h"

namespace zemko {

/// The user's shops, mirrored into the cloud document's "Shops". It notifies the scope of a shop's
/// id and of an item's entry id, in decimal; the two share one space of scopes.
class UserShop : public MirroredRecord<UserShop> {
public:
    std::vector<ShopPtr> Shops() const { return shops.Values(); }
    ShopPtr Find(int shopId) const { return shops.ValueOr(shopId); }
    /// Empty for a shop that the user does not have.
    std::vector<ShopItemPtr> FindShopItems(int shopId) const;

    /// Makes the rotating shops that are missing, and rotates those that are due.
    void UpdateLogin();
    /// Gives each `sync` shop that lacks one an entry in the cloud document.
    void CorrectSyncShops();

    void NotifyShopRefresh(Shop& shop);
    void NotifyShopItemUpdated(Shop& shop, const ShopItemPtr& item);
    void NotifyShopItemRemoved(Shop& shop, const ShopItemPtr& item);

    Event<Shop&> OnShopRefresh;
    Event<Shop&, ShopItem&> OnShopItemUpdated;
    Event<Shop&, ShopItem&> OnShopItemRemoved;

private:
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    ShopPtr Create(const ShopDetail& detail);
    /// With the entries of another device that the shop can still sell.
    void TakeRemoteShop(const ShopDetail& detail, const RemoteShop& entry);
    void UpdateRemoteShopRefreshed(Shop& shop) { CreateRemoteShop(shop); }
    void CreateRemoteShop(const Shop& shop);
    void UpdateRemoteShopItem(Shop& shop, ShopItem& item);
    void RemoveRemoteShopItem(Shop& shop, ShopItem& item);
    RemoteShop* FindRemoteShop(int shopId) const;

    OrderedMap<int, ShopPtr> shops;

    BOOST_DESCRIBE_CLASS(UserShop, (), (), (), (shops))
};

} // namespace zemko
