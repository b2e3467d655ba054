#pragma once

#include "app/backend/namespace.h"
#include "framework/core/singleton.h"

namespace vela {

/// The app's settings asset.
struct GameConfig : SingletonScriptObject<GameConfig> {
    static constexpr auto kAssetName = "GameConfig";

    /// The base address of the AI backend; it may use "{local}".
    QString GameServiceURL;
};
BOOST_DESCRIBE_STRUCT(GameConfig, (), (GameServiceURL))

} // namespace vela
