#include "framework/data/definitions/property_kinds.h"

#include "framework/data/definitions/game_definition_asset.h"

namespace zemko {

const EnumDefinition* EnumPropertyDefinition::Definition() const {
    return GameDefinitionAsset::Ins().FindEnum(definitionId);
}

} // namespace zemko
