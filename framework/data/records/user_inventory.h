#pragma once

#include "framework/data/records/item.h"
#include "framework/data/remote/mirrored_record.h"

namespace zemko {

struct UnlockConditionDetail;

/// The user's items and chest keys. An item notifies two scopes, its class's full name and its
/// entry's id in decimal; a chest key notifies its chest's id.
///
/// T is the kind of item asked for, and an item of another kind comes back as none. An entry id
/// that the item table lacks throws.
class UserInventory : public MirroredRecord<UserInventory> {
public:
    template <class T>
    using ListOf = std::vector<std::shared_ptr<T>>;
    using ItemList = ListOf<Item>;

    static std::shared_ptr<ChestKey> FindChestKey(int chestId);
    static std::shared_ptr<ChestKey> FindOrCreateChestKey(int chestId);
    static ListOf<ChestKey> ChestKeys() { return Ins().chestKeys.Values(); }

    /// Unlocks the items that wait for `condition`, and returns them.
    static ItemList UnlockItems(const UnlockConditionDetail* condition);

    template <class T = Item>
    static std::shared_ptr<T> Find(int itemId) {
        return std::dynamic_pointer_cast<T>(Ins().items.ValueOr(itemId));
    }

    /// The items of the definition that is named like T.
    template <class T>
    static ListOf<T> FindAll(const std::function<bool(const T&)>& accepts = {}) {
        ListOf<T> found = As<T>(Ins().OfDefinition(SimpleTypeName<T>()));
        if (accepts)
            std::erase_if(found, [&](const auto& item) { return !item || !accepts(*item); });
        return found;
    }

    /// Without stats these two give the plain item.
    template <class T = Item>
    static std::shared_ptr<T> FindByDetail(int detailId, const DistinctStats& stats,
                                           const DistinctEnums& enums = {}) {
        const ListOf<T> found = As<T>(Ins().Matching(detailId, stats, enums));
        return found.empty() ? nullptr : found.front();
    }
    template <class T = Item>
    static ListOf<T> FindAllByDetail(int detailId, const DistinctStats& stats) {
        return As<T>(Ins().Matching(detailId, stats, {}));
    }

    /// The plain item or, with stats or enums, the distinct one that has them.
    template <class T = Item>
    static std::shared_ptr<T> FindOrCreate(const ItemDetail* detail,
                                           const DistinctStats& stats = {},
                                           const DistinctEnums& enums = {}) {
        return std::dynamic_pointer_cast<T>(Ins().Obtain(detail, stats, enums));
    }
    template <class T = Item>
    static std::shared_ptr<T> FindOrCreate(int detailId, const DistinctStats& stats = {},
                                           const DistinctEnums& enums = {}) {
        return FindOrCreate<T>(&RequireDetail(detailId), stats, enums);
    }

    /// A new distinct item.
    template <class T = Item>
    static std::shared_ptr<T> Create(const ItemDetail& detail, int customId = 0) {
        return std::dynamic_pointer_cast<T>(Ins().CreateDistinct(detail, customId));
    }
    template <class T = Item>
    static std::shared_ptr<T> Create(int detailId, int customId = 0) {
        return Create<T>(RequireDetail(detailId), customId);
    }

    /// Removes the items of the definition that is named like T, and tells nobody.
    template <class T>
    static void RemoveAll() {
        for (const auto& item : Ins().OfDefinition(SimpleTypeName<T>()))
            Ins().items.Remove(item->Id());
    }

    /// With the change, which is negative for a loss.
    Event<Item&, int, UnitApplyType> onItemAdded;
    Event<Item&, int, UnitApplyType> onItemRemoved;
    /// Only for plain items.
    Event<Item&> onItemCreated;
    Event<Item&> onItemUpdated;
    Event<const ItemList&> onItemsUnlocked;
    Event<ChestKey&, int, UnitApplyType> onChestKeyAdded;
    Event<ChestKey&, int, UnitApplyType> onChestKeyRemoved;
    Event<ChestKey&> onChestKeyUpdated;

private:
    template <class T>
    static ListOf<T> As(const ItemList& items) {
        ListOf<T> cast;
        for (const auto& item : items)
            cast.push_back(std::dynamic_pointer_cast<T>(item));
        return cast;
    }

    static const ItemDetail& RequireDetail(int detailId);
    static RemoteItem ToRemote(const Item& item);

    ItemList Where(const std::function<bool(const Item&)>& accepts) const;
    ItemList OfDefinition(const QString& name) const;
    ItemList Matching(int detailId, const DistinctStats& stats, const DistinctEnums& enums) const;
    std::shared_ptr<Item> Obtain(const ItemDetail* detail, const DistinctStats& stats,
                                 const DistinctEnums& enums);
    std::shared_ptr<Item> Create_Internal(const ItemDetail& detail);
    std::shared_ptr<Item> CreateDistinct(const ItemDetail& detail, int customId);

    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void OnItemUpdated(Item& item);
    void OnChestKeyUpdated(ChestKey& key);

    OrderedMap<int, std::shared_ptr<Item>> items;
    OrderedMap<int, std::shared_ptr<ChestKey>> chestKeys;

    BOOST_DESCRIBE_CLASS(UserInventory, (), (), (), (items, chestKeys))
};

} // namespace zemko
