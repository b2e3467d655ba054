#include "framework/data/definitions/quest_asset.h"

#include "framework/data/definitions/layer_asset.h"

namespace zemko {

const QuestGroupLayer* QuestAsset::GetQuestGroupLayer(int layerId, int groupId) const {
    const LayerDetail* layer = GetLayerById(layerId);
    return layer ? FindBy(layer->questGroups, &QuestGroupLayer::groupId, groupId) : nullptr;
}

} // namespace zemko
