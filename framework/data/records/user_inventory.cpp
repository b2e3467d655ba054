/*
 * Keeps the user's items and chest keys in two maps by id, and copies their changes to the cloud
 * document. A plain item is the one whose id equals its detail's id; a distinct item shares the
 * detail but is told apart by its stats and enums. Searches by definition, detail or unlock
 * condition filter the item map through Where. Loading first rebuilds the stored items, then adds
 * the missing plain ones, and only then subscribes the handlers that write to the document.
 */
#include "framework/data/records/user_inventory.h"

#include "framework/core/util/assembly_helper.h"
#include "framework/data/definitions/unlock_content_asset.h"

namespace zemko {
namespace {

// A definition whose name yields no Item class gets a basic Item. The result is still blank: the
// caller has to call Init or InitDistinct, or assign a stored item to it.
std::shared_ptr<Item> NewItemOfKind(const ItemDetail& detail) {
    const auto item = AssemblyHelper::CreateInstance<Item>(detail.Definition()->name);
    return item ? item : std::make_shared<Item>();
}

bool HasDistinctStat(const ItemDefinition& definition) {
    return std::ranges::any_of(definition.stats, &StatDefinition::distinct);
}

} // namespace

std::shared_ptr<ChestKey> UserInventory::FindChestKey(int chestId) {
    return Ins().chestKeys.ValueOr(chestId);
}

std::shared_ptr<ChestKey> UserInventory::FindOrCreateChestKey(int chestId) {
    // For an unknown id this inserts an empty pointer, and the reference lets the new key fill
    // that same slot.
    auto& key = Ins().chestKeys[chestId];
    if (!key)
        key = std::make_shared<ChestKey>(chestId);
    return key;
}

UserInventory::ItemList UserInventory::UnlockItems(const UnlockConditionDetail* condition) {
    if (!condition)
        return {};
    // The list is complete before the first Unlock, so the test for Locked is not affected by the
    // unlocking.
    const ItemList waiting = Ins().Where([&](const Item& item) {
        const auto content = item.Detail()->UnlockContent();
        return item.Locked() && content && content->conditionId == condition->id;
    });
    for (const auto& item : waiting)
        item->Unlock();
    return waiting;
}

const ItemDetail& UserInventory::RequireDetail(int detailId) {
    if (const auto detail = ItemAsset::Ins().Find(detailId))
        return *detail;
    throw Error(
        QString("Can not FindOrCreate. ItemDetailId %1 is not exist in assets").arg(detailId));
}

UserInventory::ItemList
UserInventory::Where(const std::function<bool(const Item&)>& accepts) const {
    // Works on a copy of the pointers, so a caller such as RemoveAll can change the map while it
    // walks the result. Each pointer is dereferenced, so the map must not hold an empty one.
    ItemList found = items.Values();
    std::erase_if(found, [&](const auto& item) { return !accepts(*item); });
    return found;
}

UserInventory::ItemList UserInventory::OfDefinition(const QString& name) const {
    return Where([&](const Item& item) { return item.Definition().name == name; });
}

UserInventory::ItemList UserInventory::Matching(int detailId, const DistinctStats& stats,
                                                const DistinctEnums& enums) const {
    return Where([&](const Item& item) {
        const bool plain = item.Id() == detailId;
        // Say detail 7 has a plain item 7 and a distinct item 1001. Without stats only item 7 is
        // found. With stats, 1001 is found if it matches, and 7 only if it matches and its
        // definition has a distinct stat.
        if (stats.empty())
            return plain;
        return item.DetailId() == detailId && (!plain || HasDistinctStat(item.Definition())) &&
               item.Matches(stats, enums);
    });
}

std::shared_ptr<Item> UserInventory::Obtain(const ItemDetail* detail, const DistinctStats& stats,
                                            const DistinctEnums& enums) {
    if (!detail)
        throw Error("Can not FindOrCreate. ItemDetail is null.");
    if (const auto found = FindByDetail(detail->id, stats, enums))
        return found;
    if (stats.empty() && enums.empty())
        return Create_Internal(*detail);
    // An id of 0 stands for no custom id, so the check for a taken id is passed over. Unlike
    // Create_Internal, this path does not raise onItemCreated.
    const auto item = CreateDistinct(*detail, 0);
    item->SetStats(stats);
    item->SetEnums(enums);
    return item;
}

std::shared_ptr<Item> UserInventory::Create_Internal(const ItemDetail& detail) {
    const auto item = NewItemOfKind(detail);
    item->Init(detail);
    // Stored before the event is raised, so that a handler can already find the item by its id.
    items[item->Id()] = item;
    onItemCreated(*item);
    return item;
}

std::shared_ptr<Item> UserInventory::CreateDistinct(const ItemDetail& detail, int customId) {
    if (customId != 0 && items.Contains(customId))
        Log::Error(QString("Item with Id %1 exists").arg(customId));
    const auto item = NewItemOfKind(detail);
    item->InitDistinct(detail, customId);
    return items[item->Id()] = item;
}

void UserInventory::OnLoad() {
    // They were read as plain Items; each now becomes its own kind.
    for (const auto& [id, stored] : std::exchange(items, {})) {
        // An item whose detail is not found is dropped, so those kept have the detail that
        // UnlockItems dereferences. The assignment copies the stored Item part, while the new
        // object keeps its own class.
        if (const auto detail = stored->Detail())
            *(items[id] = NewItemOfKind(*detail)) = *stored;
    }
    // An inactive detail gets no new item, but one that was already stored stays. OnItemUpdated is
    // not subscribed yet, so it does not hear of these creations.
    for (const auto& detail : ItemAsset::Ins().items) {
        if (detail.active && !items.Contains(detail.id))
            Create_Internal(detail);
    }
    onItemCreated.Add(this, &UserInventory::OnItemUpdated);
    onItemUpdated.Add(this, &UserInventory::OnItemUpdated);
    onChestKeyUpdated.Add(this, &UserInventory::OnChestKeyUpdated);
}

RemoteItem UserInventory::ToRemote(const Item& item) {
    RemoteItem remote{item.Id(), item.DetailId(), item.amount, item.locked, {}};
    for (const auto& [id, value] : item.stats)
        remote.Stats[id] = value.AsInt();
    return remote;
}

void UserInventory::OnRemoteDataSync(FirestoreUserData& document) {
    if (!saveLocally)
        return;
    if (!document.Items)
        return OnRemoteDataCreated(document);
    for (const auto& [key, remote] : *document.Items) {
        const auto item = items.ValueOr(remote.Id);
        // The document updates items but adds none: an id that is unknown here is skipped, and an
        // item that the document lacks keeps its values.
        if (!item)
            continue;
        item->amount = remote.Amount;
        item->locked = remote.Locked;
        for (const auto& [id, number] : remote.Stats) {
            // The document holds only the whole part of a Float stat.
            if (StatValue* stat = item->stats.Find(id); stat && stat->type() == StatValueType::Int)
                *stat = number;
        }
    }
}

void UserInventory::OnRemoteDataCreated(FirestoreUserData& document) {
    if (!saveLocally)
        return;
    document.Items.emplace();
    for (const auto& [id, item] : items)
        (*document.Items)[id] = ToRemote(*item);
    document.ChestKeys.emplace();
    for (const auto& [id, key] : chestKeys)
        (*document.ChestKeys)[id] = {id, key->Amount()};
    // Queued only once the maps are full, because queuing takes a copy. The path is the whole
    // field, so it replaces the stored map and not single entries.
    document.AddRequest("Items", document.Items);
    document.AddRequest("ChestKeys", document.ChestKeys);
}

void UserInventory::OnItemUpdated(Item& item) {
    // Sends the item's full present state under its own path, such as "Items.12", and leaves the
    // other entries alone.
    if (FirestoreUserData* document = RemoteData(); document && saveLocally)
        document->SetEntry("Items", document->Items, item.Id(), ToRemote(item));
}

void UserInventory::OnChestKeyUpdated(ChestKey& key) {
    if (FirestoreUserData* document = RemoteData(); document && saveLocally)
        document->SetEntry("ChestKeys", document->ChestKeys, key.ChestId(),
                           {key.ChestId(), key.Amount()});
}

} // namespace zemko
