#include "framework/data/definitions/layer_overrides.h"

namespace zemko {
namespace {

std::vector<RewardDetail> CloneAll(std::vector<RewardDetail> rewards) {
    for (RewardDetail& reward : rewards)
        reward = *BaseData::Clone(reward);
    return rewards;
}

} // namespace

QuestLayer::QuestLayer(const QuestDetail& quest)
    : name(quest.name), questId(quest.id), reward(*BaseData::Clone(quest.reward)) {}

QuestGroupLayer::QuestGroupLayer(const QuestGroupDetail& group,
                                 const std::vector<const QuestDetail*>& details)
    : name(group.name), groupId(group.id) {
    for (const QuestDetail* quest : details)
        quests.emplace_back(*quest);
}

ShopLayer::ShopLayer(const ShopDetail& shop, const std::vector<const ShopItemDetail*>& items)
    : name(shop.name), shopId(shop.id) {
    for (const ShopItemDetail* item : items)
        shopItems.push_back(*BaseData::Clone(*item));
}

IAPPackageLayer::IAPPackageLayer(const zemko::IAPPackage& package)
    : name(package.name), iapPackageId(package.id), rewards(CloneAll(package.rewards)) {}

const IAPPackage* IAPPackageLayer::IAPPackage() const {
    return IAPPackageAsset::Ins().Find(iapPackageId);
}

IAPPackageGroupLayer::IAPPackageGroupLayer(const IAPPackageGroup& group,
                                           const std::vector<const IAPPackage*>& details)
    : name(group.name), groupId(group.id) {
    for (const IAPPackage* package : details)
        packages.emplace_back(*package);
}

BattlePassLevelLayer::BattlePassLevelLayer(const BattlePassLevel& base)
    : level(base.level),
      reward(*BaseData::Clone(base.reward)),
      premiumReward(*BaseData::Clone(base.premiumReward)) {}

OnlineRewardLayer::OnlineRewardLayer(const OnlineRewardDetail& onlineReward)
    : onlineRewardId(onlineReward.id), rewards(CloneAll(onlineReward.rewards)) {}

} // namespace zemko
