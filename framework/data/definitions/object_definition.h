#pragma once

#include "framework/core/definitions/lookup.h"
#include "framework/data/definitions/property_kinds.h"

namespace zemko {

BOOST_DEFINE_ENUM_CLASS(PropertyType, Stat, Attribute, Reference, Enum, AssetReference)

/// One property of any kind, in the form that authors edit.
class PropertyDefinition {
public:
    /// In the order of PropertyType.
    using Inner = std::variant<StatDefinition, AttributeDefinition, ReferenceDefinition,
                               EnumPropertyDefinition, AssetReferenceDefinition>;

    /// A new stat without a name.
    PropertyDefinition();
    explicit PropertyDefinition(Inner inner);

    PropertyType type() const { return static_cast<PropertyType>(definition.index()); }
    int Id() const;
    QString ValueType() const;

    /// A setter does nothing to a kind of property that lacks its field.
    QString Name() const;
    void SetName(const QString& name);
    QString DisplayName() const;
    void SetDisplayName(const QString& displayName);
    Sprite DisplayIcon() const;
    void SetDisplayIcon(const Sprite& displayIcon);
    int ColWidth() const;
    void SetColWidth(int colWidth);
    bool Sync() const { return _sync; }
    void SetSync(bool sync);

    Inner definition;
    bool deletable = true;
    /// Whether authors are offered the sync switch.
    bool drawSync = true;

private:
    bool _sync = false;
};

/// A definition whose entries carry typed properties. The five typed lists are what is stored and
/// searched; storing rebuilds them from `propertyDefinitions`, so code that fills them calls
/// DoDeserialize() afterwards.
struct BaseObjectDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;

    const StatDefinition* FindStat(int statId) const { return FindById(stats, statId); }
    const StatDefinition* FindStat(const QString& key) const { return FindByName(stats, key); }
    const AttributeDefinition* FindAttribute(int key) const { return FindById(attributes, key); }
    const AttributeDefinition* FindAttribute(const QString& key) const {
        return FindByName(attributes, key);
    }
    const ReferenceDefinition* FindRef(int refId) const { return FindById(refs, refId); }
    const ReferenceDefinition* FindRef(const QString& key) const { return FindByName(refs, key); }
    const EnumPropertyDefinition* FindEnum(int enumId) const { return FindById(enums, enumId); }
    const EnumPropertyDefinition* FindEnum(const QString& key) const {
        return FindByName(enums, key);
    }

    void DoDeserialize() { OnAfterDeserialize(); }
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::vector<StatDefinition> stats;
    std::vector<AttributeDefinition> attributes;
    std::vector<AssetReferenceDefinition> assetRefs;
    std::vector<ReferenceDefinition> refs;
    std::vector<EnumPropertyDefinition> enums;
    std::vector<PropertyDefinition> propertyDefinitions;
};
BOOST_DESCRIBE_STRUCT(BaseObjectDefinition, (BaseDefinition),
                      (stats, attributes, assetRefs, refs, enums))

} // namespace zemko
