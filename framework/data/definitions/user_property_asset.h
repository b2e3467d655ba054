#pragma once

#include "framework/core/definitions/cloneable.h"
#include "framework/core/singleton.h"
#include "framework/data/definitions/object_definition.h"

namespace zemko {

/// The stats and attributes that the profile keeps for the user.
struct UserPropertyDefinition : BaseObjectDefinition {
    static constexpr auto kVip = "Vip";
    static constexpr auto kName = "Name";
    static constexpr auto kUserId = "UserId";
    static constexpr auto kLanguage = "Language";

    /// Gives a new table its built-in properties, with random ids. False when it has stats already.
    bool Init();
};
BOOST_DESCRIBE_STRUCT(UserPropertyDefinition, (BaseObjectDefinition), ())

struct UserPropertyAsset : SingletonScriptObject<UserPropertyAsset> {
    static constexpr auto kAssetName = "UserPropertyAsset";

    const StatDefinition* FindStat(int statId) const { return properties.FindStat(statId); }

    UserPropertyDefinition properties;
};
BOOST_DESCRIBE_STRUCT(UserPropertyAsset, (), (properties))

struct StatListDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;

    QString displayName;
    Sprite displayIcon;
    StatValueType type = StatValueType::Int;
};
BOOST_DESCRIBE_STRUCT(StatListDefinition, (BaseDefinition), (displayName, displayIcon, type))

struct StatListDetail : Cloneable<StatListDetail> {
    QString name;
    std::vector<StatValue> values;
};
BOOST_DESCRIBE_STRUCT(StatListDetail, (), (name, values))

} // namespace zemko
