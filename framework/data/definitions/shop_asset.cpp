/*
 * Ties each shop to its definition, which lives in a separate list, so that lookups and removals
 * cover both.
 */
#include "framework/data/definitions/shop_asset.h"

#include "framework/data/definitions/layer_asset.h"

namespace zemko {

const ShopDefinition* ShopDetail::GetDefinition(int shopDefinitionId) const {
    return ShopAsset::Ins().FindShopDefinition(shopDefinitionId);
}

const ShopDetail* ShopAsset::FindShop(const ShopDefinition& definition) const {
    return FindBy(groups, &ShopDetail::definitionId, definition.id);
}

void ShopAsset::RemoveShop(const ShopDetail& shop) {
    // The definition goes first because `shop` may live in the group removed next.
    RemoveById(shopDefinitions, shop.definitionId);
    RemoveGroup(shop.id);
}

void ShopAsset::RemoveShop(const ShopDefinition& definition) {
    // A definition without a shop is still removed below, last, as `definition` may refer to that
    // list's own element.
    if (const ShopDetail* shop = FindShop(definition))
        RemoveGroup(shop->id);
    RemoveById(shopDefinitions, definition.id);
}

const ShopLayer* ShopAsset::GetShopLayer(const LayerDetail* layer, const ShopDetail& shop) const {
    return layer && shop.layerEnabled ? FindBy(layer->shops, &ShopLayer::shopId, shop.id) : nullptr;
}

} // namespace zemko
