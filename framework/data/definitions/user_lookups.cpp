// The operations of the definition tables that read the user's records.

#include "framework/data/definitions/layer_asset.h"
#include "framework/data/definitions/random_detail.h"
#include "framework/data/definitions/unlock_content_asset.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_inventory.h"

namespace zemko {

// Joins definition tables to the current user's state: it limits a random draw to items that are
// in the inventory and unlocked, caches the layer that a stat's value selects, and tests unlock
// conditions. Stats are read as ints, and a condition is met as soon as the stat equals its
// required value.
const RandomContentDetail* RandomDetail::DoRandom() const {
    return DoRandom([](int itemId) {
        const auto item = UserInventory::Find(itemId);
        return item && !item->Locked();
    });
}

void LayerHelper::UpdateActiveLayer(int statId) {
    Ins().activeLayers[statId] =
        LayerAsset::Ins().FindLayerByRequireValue(statId, UserData::Stat(statId).AsInt());
}

bool UnlockConditionDetail::Satify() const {
    return UserData::Stat(statId).AsInt() >= requireValue;
}

} // namespace zemko
