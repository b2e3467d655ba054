#include "framework/data/definitions/object_definition.h"

#include "framework/data/definitions/user_property_asset.h"

namespace zemko {
namespace {

template <class T>
concept Displayed = requires(T property) { property.displayName; };
template <class T>
concept Synced = requires(T property) { property.sync; };

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

template <class Variant, class... Cases>
auto Match(Variant& definition, Cases... cases) {
    return std::visit(Overloaded{cases...}, definition);
}

/// Overwrites in place, so that pointers into an unchanged list stay valid.
template <class T>
void Collect(const std::vector<PropertyDefinition>& properties, std::vector<T>& list) {
    std::vector<T> collected;
    for (const PropertyDefinition& property : properties) {
        if (const T* inner = std::get_if<T>(&property.definition))
            collected.push_back(*inner);
    }
    list.assign(collected.begin(), collected.end());
}

} // namespace

PropertyDefinition::PropertyDefinition() : definition(StatDefinition(QString())) {}

PropertyDefinition::PropertyDefinition(Inner inner) : definition(std::move(inner)) {
    Match(
        definition,
        [&](const Synced auto& property) {
            deletable = property.deletable;
            _sync = property.sync;
        },
        [](const BaseData&) {});
    if (const auto* attribute = std::get_if<AttributeDefinition>(&definition)) {
        drawSync = attribute->name != UserPropertyDefinition::kUserId &&
                   attribute->type == AttributeType::String;
    }
}

int PropertyDefinition::Id() const {
    return Match(definition, [](const BaseData& property) { return property.id; });
}

QString PropertyDefinition::ValueType() const {
    return Match(
        definition, [](const Displayed auto& property) { return EnumName(property.type); },
        [](const ReferenceDefinition&) { return QString("Item"); },
        [](const EnumPropertyDefinition&) { return QString("Enum"); });
}

QString PropertyDefinition::Name() const {
    return Match(definition, [](const BaseData& property) { return property.name; });
}

void PropertyDefinition::SetName(const QString& name) {
    Match(definition, [&](BaseData& property) { property.name = name; });
}

QString PropertyDefinition::DisplayName() const {
    return Match(
        definition, [](const Displayed auto& property) { return property.displayName; },
        [](const ReferenceDefinition&) { return QString("Item Id"); },
        [](const EnumPropertyDefinition&) { return QString(); });
}

void PropertyDefinition::SetDisplayName(const QString& displayName) {
    Match(
        definition, [&](Displayed auto& property) { property.displayName = displayName; },
        [](BaseData&) {});
}

Sprite PropertyDefinition::DisplayIcon() const {
    return Match(
        definition, [](const Displayed auto& property) { return property.displayIcon; },
        [](const BaseData&) { return Sprite(); });
}

void PropertyDefinition::SetDisplayIcon(const Sprite& displayIcon) {
    Match(
        definition, [&](Displayed auto& property) { property.displayIcon = displayIcon; },
        [](BaseData&) {});
}

int PropertyDefinition::ColWidth() const {
    return Match(definition, [](const auto& property) { return property.colWidth; });
}

void PropertyDefinition::SetColWidth(int colWidth) {
    Match(definition, [&](auto& property) { property.colWidth = colWidth; });
}

void PropertyDefinition::SetSync(bool sync) {
    _sync = sync;
    Match(
        definition, [&](Synced auto& property) { property.sync = sync; }, [](BaseData&) {});
}

void BaseObjectDefinition::OnBeforeSerialize() {
    const auto collect = [&](auto&... lists) { (Collect(propertyDefinitions, lists), ...); };
    collect(stats, attributes, refs, assetRefs, enums);
}

void BaseObjectDefinition::OnAfterDeserialize() {
    propertyDefinitions.clear();
    const auto append = [&](const auto&... lists) {
        (std::ranges::transform(lists, std::back_inserter(propertyDefinitions),
                                [](const auto& inner) { return PropertyDefinition(inner); }),
         ...);
    };
    append(stats, attributes, refs, assetRefs, enums);
}

} // namespace zemko
