#pragma once

#include "framework/core/definitions/data_object.h"
#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/records/unit_apply_type.h"

namespace zemko {

using DistinctStats = std::vector<DistinctStat>;
using DistinctEnums = std::vector<DistinctEnum>;

/// What the user has of one entry of the item table. The plain item has the entry's id; distinct
/// ones have ids of their own and differ in their stats and enums.
///
/// A kind with more behaviour derives from it, and is registered with AssemblyHelper as an Item
/// under the name of its item definition. Only the fields here are saved.
class Item : public DataObject<ItemDetail> {
public:
    qint64 Amount() const { return amount; }
    bool Locked() const { return locked; }
    const ItemDefinition& Definition() const { return *Detail()->Definition(); }
    auto Attr(int attributeId) const { return Detail()->Attr(attributeId); }
    auto Reference(int referenceId) const { return Detail()->Reference(referenceId); }

    void Init(const ItemDetail& detail);
    /// With `customId` 0 it draws an id.
    void InitDistinct(const ItemDetail& detail, int customId = 0);
    /// These two tell nobody.
    void SetStats(const DistinctStats& distinctStats);
    void SetEnums(const DistinctEnums& distinctEnums);

    /// Stays between 0 and the entry's capacity.
    void AddAmount(int change, UnitApplyType applyType = UnitApplyType::Single);
    void Unlock();
    void DirtyAndNotifyUpdate();

    /// Int -1 when the item has no such stat.
    StatValue GetStat(int statId) const { return stats.ValueOr(statId, -1); }
    StatValue SetStat(int statId, StatValue value);
    quint8 GetEnum(int enumId) const { return enums.ValueOr(enumId); }
    void SetEnum(int enumId, quint8 value);

private:
    friend class UserInventory;

    using DataObject::Init;
    const ItemDetail* GetDetail() const override;
    bool Matches(const DistinctStats& distinctStats, const DistinctEnums& distinctEnums) const;
    void DirtyAndNotify() const;

    qint64 amount = 0;
    bool locked = false;
    OrderedMap<int, StatValue> stats;
    OrderedMap<int, quint8> enums;

    BOOST_DESCRIBE_CLASS(Item, (DataObject), (), (), (amount, locked, stats, enums))
};

/// The keys that the user has for one chest.
class ChestKey {
public:
    ChestKey() = default;
    explicit ChestKey(int chestId) : chestId(chestId) {}

    int ChestId() const { return chestId; }
    int Amount() const { return amount; }
    auto ChestDetail() const { return ChestAsset::Ins().Find(chestId); }

    /// Never goes below 0.
    void AddAmount(int change, UnitApplyType applyType = UnitApplyType::Single);

private:
    int chestId = 0;
    int amount = 0;

    BOOST_DESCRIBE_CLASS(ChestKey, (), (), (), (chestId, amount))
};

} // namespace zemko
