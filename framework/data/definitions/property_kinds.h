#pragma once

#include "framework/core/definitions/base_data.h"
#include "framework/data/definitions/attribute_value.h"

/// The five kinds of typed property that an object definition can carry.
namespace zemko {

/// The width of a property's column in an author's table view.
inline constexpr int kDefaultColWidth = 80;

BOOST_DEFINE_ENUM_CLASS(StatProgressType, Passive, Active)
BOOST_DEFINE_ENUM_CLASS(AssetType, Sprite, Template, Sound)

struct StatDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;

    /// A table gives the initial value as a plain number, whatever the type.
    void OnAfterDeserialize() { initValue = initValue.As(type); }

    QString displayName;
    Sprite displayIcon;
    StatValueType type = StatValueType::Int;
    StatValue initValue;
    /// The profile keeps it apart from the plain stats, as an int.
    bool safe = false;
    bool deletable = true;
    bool sync = true;
    bool layer = false;
    bool progress = false;
    StatProgressType progressType = StatProgressType::Passive;
    bool lockContent = false;
    bool savable = false;
    /// Items of one entry that differ in this stat are separate items.
    bool distinct = false;
    int colWidth = kDefaultColWidth;
};
BOOST_DESCRIBE_STRUCT(StatDefinition, (BaseDefinition),
                      (displayName, displayIcon, type, initValue, safe, deletable, sync, layer,
                       progress, progressType, lockContent, savable, distinct, colWidth))

struct AttributeDefinition : BaseData {
    AttributeDefinition() = default;
    explicit AttributeDefinition(const QString& name, AttributeType type = AttributeType::String)
        : BaseData(name), type(type), initValue(AttributeValue().As(type)) {}

    /// A table gives the initial value as a plain text, whatever the type.
    void OnAfterDeserialize() { initValue = initValue.As(type); }

    QString displayName;
    Sprite displayIcon;
    bool deletable = true;
    bool sync = true;
    AttributeType type = AttributeType::String;
    AttributeValue initValue;
    int colWidth = kDefaultColWidth;
};
BOOST_DESCRIBE_STRUCT(AttributeDefinition, (BaseData),
                      (displayName, displayIcon, deletable, sync, type, initValue, colWidth))

/// A property that points to an item entry of one kind.
struct ReferenceDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;

    int itemDefinitionId = 0;
    int colWidth = kDefaultColWidth;
};
BOOST_DESCRIBE_STRUCT(ReferenceDefinition, (BaseDefinition), (itemDefinitionId, colWidth))

struct AssetReferenceDefinition : BaseData {
    using BaseData::BaseData;

    QString displayName;
    Sprite displayIcon;
    AssetType type = AssetType::Sprite;
    int colWidth = kDefaultColWidth;
};
BOOST_DESCRIBE_STRUCT(AssetReferenceDefinition, (BaseData),
                      (displayName, displayIcon, type, colWidth))

struct EnumDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;

    /// The first name is the default value.
    QStringList stringList;
    int colWidth = kDefaultColWidth;
};
BOOST_DESCRIBE_STRUCT(EnumDefinition, (BaseDefinition), (stringList, colWidth))

struct EnumPropertyDefinition : BaseData {
    using BaseData::BaseData;

    /// From the game definitions; none when it does not exist.
    const EnumDefinition* Definition() const;

    int definitionId = 0;
    bool savable = false;
    bool distinct = false;
    int colWidth = kDefaultColWidth;
};
BOOST_DESCRIBE_STRUCT(EnumPropertyDefinition, (BaseData),
                      (definitionId, savable, distinct, colWidth))

} // namespace zemko
