#pragma once

#include "framework/core/definitions/base_data.h"
#include "framework/core/definitions/lookup.h"
#include "framework/core/singleton.h"

namespace zemko {

/// Waits `delayTime` seconds, then raises a game event of the game definitions.
struct NavigationPath : BaseData {
    using BaseData::BaseData;

    int gameEventId = 0;
    float delayTime = 0;
};
BOOST_DESCRIBE_STRUCT(NavigationPath, (BaseData), (gameEventId, delayTime))

/// The steps that take the user to one place in the UI.
struct NavigationData : BaseData {
    using BaseData::BaseData;

    std::vector<NavigationPath> paths;
};
BOOST_DESCRIBE_STRUCT(NavigationData, (BaseData), (paths))

struct NavigationAsset : SingletonScriptObject<NavigationAsset> {
    static constexpr auto kAssetName = "NavigationAsset";

    const NavigationData* FindNavigationData(int id) const { return FindById(navigationDatas, id); }

    std::vector<NavigationData> navigationDatas;
};
BOOST_DESCRIBE_STRUCT(NavigationAsset, (), (navigationDatas))

} // namespace zemko
