#pragma once

#include "framework/core/singleton.h"
#include "framework/data/definitions/layer_settings.h"
#include "framework/data/definitions/reward_detail.h"

namespace zemko {

struct BattlePassLevelLayer;
struct ProgressDetail;

struct LeagueDetail {
    LeagueDetail() = default;
    explicit LeagueDetail(const ProgressDetail& step);

    QString name;
    QString displayName;
    int league = 0;
    int statValue = 0;
    RewardDetail reward;
};
BOOST_DESCRIBE_STRUCT(LeagueDetail, (), (name, displayName, league, statValue, reward))

struct BattlePassLevel : Cloneable<BattlePassLevel> {
    BattlePassLevel() : BattlePassLevel(0) {}
    explicit BattlePassLevel(int level);

    QString ToString() const { return QString("Level %1").arg(level); }

    int level;
    int requireValue = 0;
    RewardDetail reward;
    RewardDetail premiumReward;
};
BOOST_DESCRIBE_STRUCT(BattlePassLevel, (), (level, requireValue, reward, premiumReward))

/// The levels of a battle pass and the user stats that drive it.
struct BattlePassTrack {
    int MaxLevel() const { return finalLevel.level; }
    const BattlePassLevel* FindLevel(int level) const;

    int requireStatId = -1;
    int premiumStatId = -1;
    QString requireDescription;
    std::vector<BattlePassLevel> levels;
    /// Can be reached again and again.
    BattlePassLevel finalLevel{-1};
};
BOOST_DESCRIBE_STRUCT(BattlePassTrack, (),
                      (requireStatId, premiumStatId, requireDescription, levels, finalLevel))

struct BattlePassSeason : BaseData, BattlePassTrack {
    using BaseData::BaseData;
};
BOOST_DESCRIBE_STRUCT(BattlePassSeason, (BaseData, BattlePassTrack), ())

/// The season pass: its leagues and its levels.
struct ArenaAsset : SingletonScriptObject<ArenaAsset>, BattlePassTrack, LayerSettings {
    static constexpr auto kAssetName = "ArenaAsset";

    const LeagueDetail* FindLeague(int league) const;
    /// The league with exactly that value.
    const LeagueDetail* FindLeagueByStatValue(int statValue) const;

    /// Follows the layer's `arenaLinkedLayer`.
    const BattlePassLevelLayer* GetLevelLayer(const LayerDetail* layer, int level) const;

    int leagueStatId = -1;
    /// In days, when seasons are counted on the device.
    int seasonDuration = 30;
    std::vector<LeagueDetail> leagues;
};
BOOST_DESCRIBE_STRUCT(ArenaAsset, (BattlePassTrack, LayerSettings),
                      (leagueStatId, seasonDuration, leagues))

} // namespace zemko
