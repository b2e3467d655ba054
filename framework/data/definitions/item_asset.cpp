/*
 * Owns the item entries and keeps an index from each definition to its entries. Init builds the
 * index after the tables are loaded, and the queries by definition or unlock condition read it
 * instead of scanning the entries. The index holds raw pointers on both sides, so the definitions
 * must stay at their addresses after Init, while the std::list lets entries be added without
 * moving others.
 */
#include "framework/data/definitions/item_asset.h"

#include "framework/data/definitions/unlock_content_asset.h"

namespace zemko {

void ItemAsset::Init() {
    // Has to run first, since the loop below dereferences the definition of every remaining entry.
    items.remove_if([&](const ItemDetail& item) { return !FindDefinition(item.definitionId); });
    // Without this a repeated Init would file each entry twice.
    definitionItemsMap.clear();
    for (ItemDetail& item : items) {
        const ItemDefinition& definition = *FindDefinition(item.definitionId);
        item.CompleteFrom(definition);
        GetOrCreateList(definition).push_back(&item);
    }
}

ItemAsset::Items ItemAsset::FindByDefinition(const ItemDefinition* definition,
                                             const Predicate& accepts) const {
    // This is a copy, so the filtering below leaves the index intact.
    Items found = definitionItemsMap.ValueOr(definition);
    if (accepts)
        std::erase_if(found, [&](const ItemDetail* item) { return !accepts(*item); });
    return found;
}

ItemAsset::Items ItemAsset::FindByUnlockCondition(const UnlockConditionDetail& condition) const {
    Items found;
    for (const auto& [definition, entries] : definitionItemsMap) {
        if (!definition->unlockedByProgress)
            continue;
        std::ranges::copy_if(entries, std::back_inserter(found), [&](const ItemDetail* item) {
            return item->unlockContentId == condition.id;
        });
    }
    return found;
}

void ItemAsset::RemoveItemByDefinition(const ItemDefinition& definition) {
    items.remove_if([&](const ItemDetail& item) { return item.definitionId == definition.id; });
    // The list still holds pointers to the entries just destroyed, so it must be emptied too.
    GetOrCreateList(definition).clear();
}

void ItemAsset::Clear() {
    definitionItemsMap.clear();
    items.clear();
}

} // namespace zemko
