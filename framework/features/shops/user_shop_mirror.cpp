/*
 * Carries shop state between the user's record and the cloud document. Outwards, a new or
 * refreshed shop is written as a whole entry, while a stock change writes just one item. Inwards,
 * OnRemoteDataSync() updates the shops that the user has and builds those that only the document
 * has. Item changes look up their entry with FindRemoteShop() first and do nothing when there is
 * none.
 */
#include "framework/core/settings/global_config.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/data/records/user_data.h"
#include "framework/data/time/sync_date.h"
#include "framework/features/shops/user_shop.h"

namespace zemko {
namespace {

constexpr auto kShops = "Shops";

RemoteShopItem ToRemoteItem(const ShopItem& item) {
    // Sends the raw drawn id, -1 for an entry that is not Random, because SetState() on the other
    // device takes that same value back.
    return {item.DetailId(), item.Quantity(), item.DrawnContentId()};
}

RemoteShop ToRemoteShop(const Shop& shop) {
    RemoteShop entry{shop.Id(), shop.RefreshTime(), {}, shop.LayerId()};
    for (const ShopItemPtr& item : shop.ShopItems())
        entry.ShopItems[item->DetailId()] = ToRemoteItem(*item);
    return entry;
}

} // namespace

void UserShop::CorrectSyncShops() {
    if (!GlobalConfig::Ins().StoreRemoteData())
        return;
    for (const ShopPtr& shop : Shops()) {
        // Only a missing entry is written, so the state that another device stored is not
        // overwritten.
        if (shop->Detail()->sync && !FindRemoteShop(shop->Id()))
            CreateRemoteShop(*shop);
    }
}

// Fills the document from the local shops that have `sync` set. The period is in minutes and the
// server's deadline is pushed in seconds, so 240 goes out as 14400.
void UserShop::OnRemoteDataCreated(FirestoreUserData& document) {
    IdMap<RemoteShop>& entries = document.Shops.emplace();
    for (const ShopPtr& shop : Shops()) {
        const ShopDetail* detail = shop->Detail();
        if (!detail->sync)
            continue;
        entries[shop->Id()] = ToRemoteShop(*shop);
        // The server's deadline starts with the document; the local one stays as it is.
        if (GlobalConfig::Ins().SyncDate())
            SyncDate::PushSeconds(UserData::UserId(), shop->Id(),
                                  detail->refreshConfig.period * 60);
    }
    document.AddRequest(kShops, entries);
}

void UserShop::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without shops has nothing to take over, so the local ones fill it instead.
    if (!document.Shops) {
        OnRemoteDataCreated(document);
        return;
    }
    for (const auto& [shopId, entry] : *document.Shops) {
        if (const ShopPtr shop = Find(shopId)) {
            shop->SetRemoteState(entry.NextRefreshTime.toLocalTime(), entry.LayerId);
            for (const auto& [itemId, itemEntry] : entry.ShopItems) {
                // Only items that both sides hold take the remote stock; this adds and removes
                // none.
                if (const ShopItemPtr item = shop->FindShopItem(itemId))
                    item->SetState(itemEntry.Quantity, itemEntry.ContentId);
            }
        } else if (const ShopDetail* detail = ShopAsset::Ins().FindShop(shopId)) {
            TakeRemoteShop(*detail, entry);
        }
    }
}

// Builds a shop that only the document has. Items come from the remote entry, but each must still
// be on offer in the table.
void UserShop::TakeRemoteShop(const ShopDetail& detail, const RemoteShop& entry) {
    const ShopPtr shop = Create(detail);
    shop->SetRemoteState(entry.NextRefreshTime.toLocalTime(), entry.LayerId);
    const ShopAsset& table = ShopAsset::Ins();
    const ShopLayer* layer = entry.LayerId != -1
                                 ? table.GetShopLayer(table.GetLayerById(entry.LayerId), detail)
                                 : nullptr;
    // Without a layer, by the id -1 or a failed lookup, the shop's own group is searched. With
    // remote items 4, 7 and 9 and candidates 4 and 9, item 7 is left out.
    const std::vector<const ShopItemDetail*> candidates =
        layer ? PointersTo(layer->shopItems) : table.FindByGroup(detail.id);
    for (const auto& [itemId, itemEntry] : entry.ShopItems) {
        const auto found = std::ranges::find(candidates, itemId, &ShopItemDetail::id);
        if (found == candidates.end())
            continue;
        const auto item = std::make_shared<ShopItem>(**found);
        // The constructor has just drawn an item of its own for a Random entry; this replaces it
        // with the other device's draw, so both sell the same one.
        item->SetState(itemEntry.Quantity, itemEntry.ContentId);
        shop->Add(item);
    }
}

void UserShop::CreateRemoteShop(const Shop& shop) {
    if (FirestoreUserData* document = RemoteData())
        document->SetEntry(kShops, document->Shops, shop.Id(), ToRemoteShop(shop));
}

void UserShop::UpdateRemoteShopItem(Shop& shop, ShopItem& item) {
    RemoteShop* entry = FindRemoteShop(shop.Id());
    if (!entry)
        return;
    const auto found = entry->ShopItems.find(item.DetailId());
    if (found == entry->ShopItems.end())
        return;
    // The document's copy changes along with the request, so later lookups see the new stock.
    found->second = ToRemoteItem(item);
    RemoteData()->AddRequest(QString("Shops.%1.ShopItems").arg(shop.Id()), item.DetailId(),
                             found->second);
}

// The request carries the whole shop entry, from which the item is already erased. Nothing is sent
// when the entry did not hold the item.
void UserShop::RemoveRemoteShopItem(Shop& shop, ShopItem& item) {
    if (RemoteShop* entry = FindRemoteShop(shop.Id());
        entry && entry->ShopItems.erase(item.DetailId()))
        RemoteData()->AddRequest(kShops, shop.Id(), *entry);
}

// The pointer leads into the document's own map, so callers use it at once and do not keep it. A
// result also proves that RemoteData() is not null, which both callers that write through it rely
// on.
RemoteShop* UserShop::FindRemoteShop(int shopId) const {
    FirestoreUserData* document = RemoteData();
    if (!document || !document->Shops)
        return nullptr;
    const auto found = document->Shops->find(shopId);
    return found == document->Shops->end() ? nullptr : &found->second;
}

} // namespace zemko
