#pragma once

#include "framework/data/definitions/layer_overrides.h"
#include "framework/data/definitions/stat_group.h"

namespace zemko {

/// The layers that one user stat selects among. What it says they cover is a note for authors.
struct LayerGroup : StatGroup {
    using StatGroup::StatGroup;

    bool overrideQuest = false;
    bool overrideOnlineReward = false;
    bool overrideChest = false;
    bool overrideShop = false;
    bool overrideIAPOffer = false;
    bool overrideBattlePass = false;
    std::vector<int> shopIds;
    std::vector<int> questGroupIds;
    std::vector<int> packageGroupIds;
};
BOOST_DESCRIBE_STRUCT(LayerGroup, (StatGroup),
                      (overrideQuest, overrideOnlineReward, overrideChest, overrideShop,
                       overrideIAPOffer, overrideBattlePass, shopIds, questGroupIds,
                       packageGroupIds))

/// A tier of content that applies once its group's stat has reached `requireValue`.
struct LayerDetail : BaseData {
    using BaseData::BaseData;

    int groupId = 0;
    int requireValue = 0;
    int onlineRewardLinkedLayer = -1;
    std::vector<OnlineRewardLayer> onlineRewards;
    std::vector<ChestLayer> chests;
    std::vector<QuestGroupLayer> questGroups;
    std::vector<ShopLayer> shops;
    std::vector<IAPPackageGroupLayer> iapPackageGroups;
    /// Another layer of the group whose `battlePassLevels` apply instead.
    int arenaLinkedLayer = -1;
    std::vector<BattlePassLevelLayer> battlePassLevels;
};
BOOST_DESCRIBE_STRUCT(LayerDetail, (BaseData),
                      (groupId, requireValue, onlineRewardLinkedLayer, onlineRewards, chests,
                       questGroups, shops, iapPackageGroups, arenaLinkedLayer, battlePassLevels))

struct LayerAsset : BaseGroupAsset<LayerAsset, LayerDetail, LayerGroup> {
    static constexpr auto kAssetName = "LayerAsset";

    std::vector<const LayerDetail*> Layers() const { return Datas(); }
    int GetGroupId(const LayerDetail& layer) const override { return layer.groupId; }

    /// Both throw without a stat.
    void CreateGroup(const StatDefinition* stat);
    void DeleteGroup(const StatDefinition* stat);

    const LayerDetail* FindLayer(int groupId, int layerId) const;
    /// The last listed layer of the group that requires no more than `requireValue`.
    const LayerDetail* FindLayerByRequireValue(int groupId, int requireValue) const;
};
BOOST_DESCRIBE_STRUCT(LayerAsset, (LayerAsset::GroupedRecords), ())

/// Keeps the active layer of each stat.
class LayerHelper : Service<LayerHelper> {
public:
    /// Chooses it again from the stat's value in the user's profile.
    static void UpdateActiveLayer(int statId);
    static const LayerDetail* GetActiveLayer(int statId);

    static const std::vector<RewardDetail>* GetRewards(const std::vector<LayerRewardList>& lists,
                                                       int layerId);

private:
    QHash<int, const LayerDetail*> activeLayers;
};

} // namespace zemko
