#include "framework/data/definitions/layer_settings.h"

#include "framework/data/definitions/layer_asset.h"

namespace zemko {

const LayerDetail* LayerSettings::GetActiveLayer() const {
    return layerEnabled ? LayerHelper::GetActiveLayer(layerGroupId) : nullptr;
}

const LayerDetail* LayerSettings::GetLayerById(int layerId) const {
    return layerEnabled ? LayerAsset::Ins().FindLayer(layerGroupId, layerId) : nullptr;
}

} // namespace zemko
