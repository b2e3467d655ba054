#pragma once

#include "framework/core/singleton.h"
#include "framework/data/definitions/reward_detail.h"

namespace zemko {

struct InviteReward : Cloneable<InviteReward> {
    /// The number of accepted invites.
    int require = 0;
    RewardDetail rewardDetail;
};
BOOST_DESCRIBE_STRUCT(InviteReward, (), (require, rewardDetail))

/// The rewards for inviting friends.
struct RewardAsset : SingletonScriptObject<RewardAsset> {
    static constexpr auto kAssetName = "RewardAsset";

    bool testInviteReward = false;
    std::vector<InviteReward> inviteRewards;
};
BOOST_DESCRIBE_STRUCT(RewardAsset, (), (testInviteReward, inviteRewards))

} // namespace zemko
