#pragma once

#include "framework/data/definitions/arena_asset.h"
#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/iap_package_asset.h"
#include "framework/data/definitions/online_reward_asset.h"
#include "framework/data/definitions/quest_asset.h"
#include "framework/data/definitions/shop_asset.h"

/// A layer's variants of other tables' content. One that is built from the definition it overrides
/// holds copies, with ids of their own.
namespace zemko {

struct ChestLayer : Cloneable<ChestLayer> {
    ChestLayer() = default;
    explicit ChestLayer(const ChestDetail& chest) : chestId(chest.id), content(chest.content) {}

    int chestId = 0;
    ChestContent content;
};
BOOST_DESCRIBE_STRUCT(ChestLayer, (), (chestId, content))

struct QuestLayer : Cloneable<QuestLayer> {
    QuestLayer() = default;
    explicit QuestLayer(const QuestDetail& quest);

    QString name;
    int questId = 0;
    RewardDetail reward;
};
BOOST_DESCRIBE_STRUCT(QuestLayer, (), (name, questId, reward))

struct QuestGroupLayer : Cloneable<QuestGroupLayer> {
    QuestGroupLayer() = default;
    QuestGroupLayer(const QuestGroupDetail& group, const std::vector<const QuestDetail*>& details);

    QString name;
    int groupId = 0;
    std::vector<QuestLayer> quests;
};
BOOST_DESCRIBE_STRUCT(QuestGroupLayer, (), (name, groupId, quests))

struct ShopLayer : Cloneable<ShopLayer> {
    ShopLayer() = default;
    ShopLayer(const ShopDetail& shop, const std::vector<const ShopItemDetail*>& items);

    QString name;
    int shopId = 0;
    std::vector<ShopItemDetail> shopItems;
};
BOOST_DESCRIBE_STRUCT(ShopLayer, (), (name, shopId, shopItems))

struct IAPPackageLayer : Cloneable<IAPPackageLayer> {
    IAPPackageLayer() = default;
    explicit IAPPackageLayer(const zemko::IAPPackage& package);

    const zemko::IAPPackage* IAPPackage() const;

    QString name;
    int iapPackageId = 0;
    std::vector<RewardDetail> rewards;
};
BOOST_DESCRIBE_STRUCT(IAPPackageLayer, (), (name, iapPackageId, rewards))

struct IAPPackageGroupLayer : Cloneable<IAPPackageGroupLayer> {
    IAPPackageGroupLayer() = default;
    IAPPackageGroupLayer(const IAPPackageGroup& group,
                         const std::vector<const IAPPackage*>& details);

    QString name;
    int groupId = 0;
    /// Another layer whose entry for this group applies instead.
    int iapLinkedLayer = -1;
    std::vector<IAPPackageLayer> packages;
};
BOOST_DESCRIBE_STRUCT(IAPPackageGroupLayer, (), (name, groupId, iapLinkedLayer, packages))

struct BattlePassLevelLayer : Cloneable<BattlePassLevelLayer> {
    BattlePassLevelLayer() = default;
    explicit BattlePassLevelLayer(const BattlePassLevel& base);

    int level = 0;
    RewardDetail reward;
    RewardDetail premiumReward;
};
BOOST_DESCRIBE_STRUCT(BattlePassLevelLayer, (), (level, reward, premiumReward))

struct OnlineRewardLayer : Cloneable<OnlineRewardLayer> {
    OnlineRewardLayer() = default;
    explicit OnlineRewardLayer(const OnlineRewardDetail& onlineReward);

    int onlineRewardId = 0;
    std::vector<RewardDetail> rewards;
};
BOOST_DESCRIBE_STRUCT(OnlineRewardLayer, (), (onlineRewardId, rewards))

struct LayerRewardList {
    int layerId = 0;
    std::vector<RewardDetail> rewards;
};
BOOST_DESCRIBE_STRUCT(LayerRewardList, (), (layerId, rewards))

struct LayerRewardDetail : RewardDetail {
    int layerId = 0;
};
BOOST_DESCRIBE_STRUCT(LayerRewardDetail, (RewardDetail), (layerId))

} // namespace zemko
