#pragma once

#include "framework/core/definitions/data_object.h"
#include "framework/data/definitions/content_view.h"
#include "framework/data/definitions/item_filter.h"
#include "framework/data/definitions/object_definition.h"

namespace zemko {

struct UnlockContentDetail;

BOOST_DEFINE_ENUM_CLASS(StorageType, Single, Several)
BOOST_DEFINE_ENUM_CLASS(ItemDrawMethod, Table, Card)

/// A kind of item, with the properties that all its entries carry.
struct ItemDefinition : BaseObjectDefinition {
    using BaseObjectDefinition::BaseObjectDefinition;

    bool sellInShop = false;
    /// Its entries start locked, and unlock conditions open them.
    bool unlockedByProgress = false;
    /// The initial amount and the capacity (-1 for no limit) of a new entry.
    int init = 0;
    int capacity = -1;
    StorageType storageType = StorageType::Single;
    Template uiTemplate;
    ItemDrawMethod drawMethod = ItemDrawMethod::Table;
    ItemFilter itemFilter;
    bool showDisplayName = false;
    bool showInitAmount = false;
    bool showCapacity = false;
    /// The kind of settings that an entry's `extendConfig` is expected to hold.
    QString scriptableCastName;
    bool showExtended = false;
};
BOOST_DESCRIBE_STRUCT(ItemDefinition, (BaseObjectDefinition),
                      (sellInShop, unlockedByProgress, init, capacity, storageType, uiTemplate,
                       drawMethod, itemFilter, showDisplayName, showInitAmount, showCapacity,
                       scriptableCastName, showExtended))

/// An item entry: one concrete item, with its own values for the properties of its kind. A value is
/// found by its property's id; Remove...() takes out the first match.
struct ItemDetail : BaseDetail<ItemDefinition> {
    ItemDetail() = default;
    explicit ItemDetail(const ItemDefinition& definition);

    /// Adds the values that are missing, and gives the others their property's name and type. A
    /// table thus lists only the id and the value of what differs from the definition.
    void CompleteFrom(const ItemDefinition& definition);

    const StatDetail* Stat(int statId) const { return FindById(stats, statId); }
    const StatDetail* Stat(const StatDefinition& stat) const { return Stat(stat.id); }
    void AddStat(const StatDefinition& stat) { stats.emplace_back(stat); }
    void RemoveStat(const StatDefinition& stat) { RemoveById(stats, stat.id); }

    const AttributeDetail* Attr(int attrId) const { return FindById(attributes, attrId); }
    const AttributeDetail* Attr(const AttributeDefinition& attr) const { return Attr(attr.id); }
    void AddAttr(const AttributeDefinition& attr) { attributes.emplace_back(attr); }
    void RemoveAttr(const AttributeDefinition& attr) { RemoveById(attributes, attr.id); }

    const ReferenceDetail* Reference(int refId) const { return FindById(refs, refId); }
    const ReferenceDetail* Reference(const ReferenceDefinition& ref) const {
        return Reference(ref.id);
    }
    void AddRef(const ReferenceDefinition& ref) { refs.emplace_back(ref); }
    void RemoveRef(const ReferenceDefinition& ref) { RemoveById(refs, ref.id); }

    const AssetReferenceDetail* AssetReference(int refId) const {
        return FindById(assetReferences, refId);
    }
    const AssetReferenceDetail* AssetReference(const AssetReferenceDefinition& ref) const {
        return AssetReference(ref.id);
    }
    void AddAssetReference(const AssetReferenceDefinition& ref) {
        assetReferences.emplace_back(ref);
    }
    void RemoveAssetReference(const AssetReferenceDefinition& ref) {
        RemoveById(assetReferences, ref.id);
    }

    const zemko::EnumDetail* EnumDetail(int enumId) const { return FindById(enums, enumId); }
    void AddEnum(const EnumPropertyDefinition& property) { enums.emplace_back(property); }
    void RemoveEnum(const EnumPropertyDefinition& property) { RemoveById(enums, property.id); }

    /// None unless its kind is unlocked by progress.
    const UnlockContentDetail* UnlockContent() const;
    void SetUnlockContent(const UnlockContentDetail* content);

    /// Empty when its kind has no view template.
    ContentView UIInstance() const;

    QString displayName;
    Sprite icon;
    int initAmount = 0;
    int capacity = -1;
    bool active = true;
    int unlockContentId = -1;
    std::vector<StatDetail> stats;
    std::vector<ReferenceDetail> refs;
    std::vector<AttributeDetail> attributes;
    std::vector<AssetReferenceDetail> assetReferences;
    std::vector<zemko::EnumDetail> enums;
    FlexibleAsset<QJsonValue> extendConfig;

protected:
    const ItemDefinition* GetDefinition(int itemDefinitionId) const override;
};
BOOST_DESCRIBE_STRUCT(ItemDetail, (BaseDetail<ItemDefinition>),
                      (displayName, icon, initAmount, capacity, active, unlockContentId, stats,
                       refs, attributes, assetReferences, enums, extendConfig))

} // namespace zemko
