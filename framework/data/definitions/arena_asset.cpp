/*
 * Builds league and level records, and looks them up by level, league number, stat value or layer.
 */
#include "framework/data/definitions/arena_asset.h"

#include "framework/data/definitions/layer_asset.h"
#include "framework/data/definitions/stat_progress_asset.h"

namespace zemko {

// `league` and `reward` are not taken from the step and keep their defaults.
LeagueDetail::LeagueDetail(const ProgressDetail& step)
    : name(step.name), displayName(step.displayName), statValue(step.statValue) {}

BattlePassLevel::BattlePassLevel(int level) : level(level) {
    reward.name = "Reward";
    premiumReward.name = "Premium Reward";
}

const BattlePassLevel* BattlePassTrack::FindLevel(int level) const {
    // Searches `levels` alone; `finalLevel` is held apart and is not found here.
    return FindBy(levels, &BattlePassLevel::level, level);
}

const LeagueDetail* ArenaAsset::FindLeague(int league) const {
    return FindBy(leagues, &LeagueDetail::league, league);
}

const LeagueDetail* ArenaAsset::FindLeagueByStatValue(int statValue) const {
    return FindBy(leagues, &LeagueDetail::statValue, statValue);
}

const BattlePassLevelLayer* ArenaAsset::GetLevelLayer(const LayerDetail* layer, int level) const {
    // Follows one link, not a chain. The linked layer may be missing, so the null check comes
    // after this step.
    if (layer && layer->arenaLinkedLayer != -1)
        layer = GetLayerById(layer->arenaLinkedLayer);
    if (!layer || !layerEnabled)
        return nullptr;
    return FindBy(layer->battlePassLevels, &BattlePassLevelLayer::level, level);
}

} // namespace zemko
