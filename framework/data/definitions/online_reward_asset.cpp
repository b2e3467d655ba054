#include "framework/data/definitions/online_reward_asset.h"

#include "framework/data/definitions/layer_asset.h"

namespace zemko {

const RewardDetail* OnlineRewardAsset::FindReward(int onlineRewardId, int rewardId) const {
    const OnlineRewardDetail* detail = Find(onlineRewardId);
    return detail ? FindById(detail->rewards, rewardId) : nullptr;
}

const RewardDetail* OnlineRewardAsset::FindReward(const LayerDetail* layer, int onlineRewardId,
                                                  int rewardId) const {
    if (!layer)
        throw Error("Layer is null");
    const OnlineRewardLayer* entry =
        FindBy(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, onlineRewardId);
    return entry ? FindById(entry->rewards, rewardId) : nullptr;
}

} // namespace zemko
