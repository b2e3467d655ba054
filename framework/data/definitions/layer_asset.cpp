#include "framework/data/definitions/layer_asset.h"

namespace zemko {
namespace {

const StatDefinition& Required(const StatDefinition* stat) {
    if (!stat)
        throw Error("Stat is null");
    return *stat;
}

} // namespace

void LayerAsset::CreateGroup(const StatDefinition* stat) {
    AddGroup(LayerGroup(Required(stat)));
}

void LayerAsset::DeleteGroup(const StatDefinition* stat) {
    RemoveGroup(Required(stat).id);
}

const LayerDetail* LayerAsset::FindLayer(int groupId, int layerId) const {
    for (const LayerDetail* layer : FindByGroup(groupId)) {
        if (layer->id == layerId)
            return layer;
    }
    return nullptr;
}

const LayerDetail* LayerAsset::FindLayerByRequireValue(int groupId, int requireValue) const {
    const LayerDetail* reached = nullptr;
    for (const LayerDetail* layer : FindByGroup(groupId)) {
        if (layer->requireValue <= requireValue)
            reached = layer;
    }
    return reached;
}

const LayerDetail* LayerHelper::GetActiveLayer(int statId) {
    return Ins().activeLayers.value(statId);
}

const std::vector<RewardDetail>* LayerHelper::GetRewards(const std::vector<LayerRewardList>& lists,
                                                         int layerId) {
    const LayerRewardList* list = FindBy(lists, &LayerRewardList::layerId, layerId);
    return list ? &list->rewards : nullptr;
}

} // namespace zemko
