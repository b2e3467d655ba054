/*
 * Picks a chest's content, preferring the active layer's variant.
 */
#include "framework/data/definitions/chest_asset.h"

#include "framework/data/definitions/layer_asset.h"

namespace zemko {

const ChestContent& ChestAsset::GetActualChestContent(const ChestDetail& chest) const {
    const ChestLayer* variant = GetChestLayer(GetActiveLayer(), chest);
    // The result refers into the layer or into `chest`, so it must not outlive its source.
    return variant ? variant->content : chest.content;
}

const ChestLayer* ChestAsset::GetChestLayer(const LayerDetail* layer,
                                            const ChestDetail& chest) const {
    if (!layer || !chest.layerEnabled)
        return nullptr;
    return FindBy(layer->chests, &ChestLayer::chestId, chest.id);
}

} // namespace zemko
