#pragma once

#include "framework/core/definitions/lookup.h"
#include "framework/core/singleton.h"
#include "framework/data/definitions/layer_settings.h"
#include "framework/data/definitions/reward_detail.h"

namespace zemko {

/// A reward for time spent online.
struct OnlineRewardDetail : BaseData {
    using BaseData::BaseData;

    qint64 Seconds() const { return qint64(minutes) * 60; }
    QString ToString() const override { return QString::number(minutes) + " minutes"; }

    int minutes = 0;
    int serverId = 0;
    /// The user gets one of them, which is remembered by its id.
    std::vector<RewardDetail> rewards;
};
BOOST_DESCRIBE_STRUCT(OnlineRewardDetail, (BaseData), (minutes, serverId, rewards))

struct OnlineRewardAsset : SingletonScriptObject<OnlineRewardAsset>, LayerSettings {
    static constexpr auto kAssetName = "OnlineRewardAsset";

    const OnlineRewardDetail* Find(int id) const { return FindById(onlineRewards, id); }
    const RewardDetail* FindReward(int onlineRewardId, int rewardId) const;
    /// The same among a layer's variants. Throws without a layer.
    const RewardDetail* FindReward(const LayerDetail* layer, int onlineRewardId,
                                   int rewardId) const;

    std::vector<OnlineRewardDetail> onlineRewards;
};
BOOST_DESCRIBE_STRUCT(OnlineRewardAsset, (LayerSettings), (onlineRewards))

} // namespace zemko
