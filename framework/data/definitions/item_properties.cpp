#include "framework/data/definitions/item_properties.h"

#include "framework/data/definitions/game_definition_asset.h"

namespace zemko {

EnumDetail::EnumDetail(const EnumPropertyDefinition& property)
    : id(property.id),
      name(FieldOf(property.Definition(), &EnumDefinition::stringList).value(0)),
      definitionId(property.definitionId) {}

const EnumDefinition* EnumDetail::Definition() const {
    return GameDefinitionAsset::Ins().FindEnum(definitionId);
}

} // namespace zemko
