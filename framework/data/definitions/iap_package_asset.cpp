/*
 * Finds store packages by product id and resolves a layer's entry for a package group, returning
 * pointers into the asset's own tables.
 */
#include "framework/data/definitions/iap_package_asset.h"

#include "framework/data/definitions/layer_asset.h"

namespace zemko {

const IAPPackage* IAPPackageAsset::Find(const QString& productId) const {
    // It would match every package that has no promotion.
    if (productId.isEmpty())
        return nullptr;
    for (const IAPPackage& package : datas) {
        if (package.productId == productId || package.promotionProductId == productId)
            return &package;
    }
    return nullptr;
}

const IAPPackageGroupLayer* IAPPackageAsset::GetIAPGroupLayer(int layerId, int groupId) const {
    const auto entryIn = [&](int id) {
        const LayerDetail* layer = GetLayerById(id);
        return layer ? FindBy(layer->iapPackageGroups, &IAPPackageGroupLayer::groupId, groupId)
                     : nullptr;
    };
    // The link is followed once only: if layer 1 links to 2 and 2 links to 3, the entry of layer 2
    // is returned. When the linked layer has no entry for the group, the result is null and not
    // the first entry.
    const IAPPackageGroupLayer* entry = entryIn(layerId);
    return entry && entry->iapLinkedLayer != -1 ? entryIn(entry->iapLinkedLayer) : entry;
}

} // namespace zemko
