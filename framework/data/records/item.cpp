/*
 * Changes the saved state of items and chest keys and reports it through UserInventory. The
 * reporting setters write the field first, then mark the inventory dirty and notify its scopes,
 * then raise its events, so handlers see the new value. The Init functions, SetStats() and
 * SetEnums() only fill in fields.
 */
#include "framework/data/records/item.h"

#include "framework/data/records/user_inventory.h"
#include "platform/base/saturate.h"

namespace zemko {

void Item::Init(const ItemDetail& detail) {
    Init(detail.id, detail.id);
    amount = detail.initAmount;
    // Definition() is reached through the detail id, so Init() above has to run first.
    locked = Definition().unlockedByProgress;
    for (const auto& stat : detail.stats) {
        if (const auto definition = Definition().FindStat(stat.name);
            definition && definition->savable)
            stats[stat.id] = stat.value;
    }
}

void Item::InitDistinct(const ItemDetail& detail, int customId) {
    Init(detail);
    // Replaces the item's own id only; the detail id stays, so table lookups keep working.
    Init(customId != 0 ? customId : BaseData::NewId(), detail.id);
}

void Item::SetStats(const DistinctStats& distinctStats) {
    for (const DistinctStat& stat : distinctStats)
        stats[stat.id] = stat.value;
}

void Item::SetEnums(const DistinctEnums& distinctEnums) {
    for (const DistinctEnum& entry : distinctEnums)
        enums[entry.id] = entry.value;
}

void Item::AddAmount(int change, UnitApplyType applyType) {
    const qint64 capacity =
        Detail()->capacity > 0 ? Detail()->capacity : std::numeric_limits<qint64>::max();
    const qint64 before = amount;
    // The 128-bit sum cannot overflow. With a capacity of 100, adding 10 to 95 stores 100 and
    // reports 5; a capacity of 0 means no limit.
    amount = static_cast<qint64>(std::clamp<__int128>(__int128(amount) + change, 0, capacity));
    const int moved = Saturate<int>(amount - before);
    DirtyAndNotify();

    UserInventory& inventory = UserInventory::Ins();
    if (moved != 0)
        (moved > 0 ? inventory.onItemAdded : inventory.onItemRemoved)(*this, moved, applyType);
    inventory.onItemUpdated(*this);
}

void Item::Unlock() {
    locked = false;
    DirtyAndNotifyUpdate();
}

void Item::DirtyAndNotifyUpdate() {
    DirtyAndNotify();
    UserInventory::Ins().onItemUpdated(*this);
}

StatValue Item::SetStat(int statId, StatValue value) {
    stats[statId] = value;
    DirtyAndNotifyUpdate();
    // Read again, since a handler may have set the stat meanwhile.
    return GetStat(statId);
}

void Item::SetEnum(int enumId, quint8 value) {
    enums[enumId] = value;
    DirtyAndNotifyUpdate();
}

const ItemDetail* Item::GetDetail() const {
    return ItemAsset::Ins().Find(DetailId());
}

bool Item::Matches(const DistinctStats& distinctStats, const DistinctEnums& distinctEnums) const {
    const auto holdsAll = [](const auto& own, const auto& wanted) {
        return std::ranges::all_of(wanted, [&](const auto& entry) {
            // An entry that the item lacks never matches, while extra ones are ignored, so two
            // empty lists match any item.
            const auto* value = own.Find(entry.id);
            return value && *value == entry.value;
        });
    };
    return holdsAll(stats, distinctStats) && holdsAll(enums, distinctEnums);
}

void Item::DirtyAndNotify() const {
    // On a polymorphic object typeid names the derived kind. Distinct items share the scope of
    // their table entry.
    UserInventory::Ins().DirtyAndNotify({FullTypeName(typeid(*this)), QString::number(DetailId())});
}

void ChestKey::AddAmount(int change, UnitApplyType applyType) {
    const int before = amount;
    // Taking 5 from 2 keys leaves 0 and reports -2; the wider sum keeps a large gain from
    // overflowing.
    amount = std::max(0, Saturate<int>(qint64(amount) + change));
    const int moved = amount - before;
    UserInventory& inventory = UserInventory::Ins();
    inventory.DirtyAndNotify({QString::number(chestId)});
    if (moved == 0)
        return;
    (moved > 0 ? inventory.onChestKeyAdded : inventory.onChestKeyRemoved)(*this, moved, applyType);
    inventory.onChestKeyUpdated(*this);
}

} // namespace zemko
