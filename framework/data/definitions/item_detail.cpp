/*
 * Brings an item entry in line with its definition and resolves the ids it stores through the
 * ItemAsset and UnlockContentAsset singletons. The five property lists go through one shared
 * template, and a small lambda per list says which authored fields survive. Completion can be
 * repeated: a second pass finds the values by id and adds no duplicates.
 */
#include "framework/data/definitions/item_detail.h"

#include "framework/data/definitions/item_asset.h"
#include "framework/data/definitions/unlock_content_asset.h"

namespace zemko {
namespace {

/// `keep(fresh, authored)` carries an authored value over into one made from its property.
template <class Value, class Property, class Keep>
void Complete(std::vector<Value>& values, const std::vector<Property>& properties, Keep keep) {
    // Values whose id matches no property are left alone. For properties 1 and 2 and a table that
    // lists only 2, value 1 is appended and 2 is rebuilt in place, giving the order 2, 1. Look
    // values up by id, not by position.
    for (const Property& property : properties) {
        Value fresh(property);
        if (Value* authored = FindById(values, property.id)) {
            // Must come before the assignment, which overwrites the authored value.
            keep(fresh, *authored);
            *authored = std::move(fresh);
        } else {
            values.push_back(std::move(fresh));
        }
    }
}

} // namespace

ItemDetail::ItemDetail(const ItemDefinition& definition)
    : BaseDetail(definition), initAmount(definition.init), capacity(definition.capacity) {
    CompleteFrom(definition);
}

void ItemDetail::CompleteFrom(const ItemDefinition& definition) {
    Complete(stats, definition.stats, [](auto& fresh, const auto& authored) {
        // The property decides the type, so the authored value is converted to it and not copied
        // as it stands.
        fresh.value = authored.value.As(fresh.value.type());
    });
    Complete(attributes, definition.attributes, [](auto& fresh, const auto& authored) {
        fresh.value = authored.value.As(fresh.value.Type());
    });
    Complete(refs, definition.refs,
             [](auto& fresh, const auto& authored) { fresh.referenceId = authored.referenceId; });
    Complete(assetReferences, definition.assetRefs, [](auto& fresh, const auto& authored) {
        fresh.assetReference = authored.assetReference;
    });
    Complete(enums, definition.enums, [](auto& fresh, const auto& authored) {
        fresh.name = authored.name;
        fresh.distinct = authored.distinct;
    });
}

// The stored id is ignored while the kind is not unlocked by progress, even if it names existing
// content.
const UnlockContentDetail* ItemDetail::UnlockContent() const {
    if (!FieldOf(Definition(), &ItemDefinition::unlockedByProgress))
        return nullptr;
    return UnlockContentAsset::Ins().FindContent(unlockContentId);
}

void ItemDetail::SetUnlockContent(const UnlockContentDetail* content) {
    // Null clears the link by storing -1, the field's default.
    unlockContentId = content ? content->id : -1;
}

ContentView ItemDetail::UIInstance() const {
    return {FieldOf(Definition(), &ItemDefinition::uiTemplate), this};
}

const ItemDefinition* ItemDetail::GetDefinition(int itemDefinitionId) const {
    return ItemAsset::Ins().FindDefinition(itemDefinitionId);
}

} // namespace zemko
