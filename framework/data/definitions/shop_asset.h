#pragma once

#include "framework/core/definitions/grouped_records.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/data/definitions/layer_settings.h"

namespace zemko {

struct ShopLayer;

BOOST_DEFINE_ENUM_CLASS(ShopType, List, Slot)
BOOST_DEFINE_ENUM_CLASS(ShopItemType, All, Currency, Item, Chest, Random)
/// A rotation of a List shop offers one of its One items, and fills up with the Many.
BOOST_DEFINE_ENUM_CLASS(ShopItemKind, One, Many)

/// What a shop sells.
struct ShopDefinition : BaseDefinition {
    ShopDefinition() = default;
    explicit ShopDefinition(const QString& name, ShopItemType type = ShopItemType::All)
        : BaseDefinition(name), type(type) {}

    ShopItemType type = ShopItemType::All;
    int itemDefinitionId = 0;
};
BOOST_DESCRIBE_STRUCT(ShopDefinition, (BaseDefinition), (type, itemDefinitionId))

/// Draws `maxSlot` items every `period` minutes.
struct ShopRotateConfig {
    bool enabled = false;
    int maxSlot = 6;
    int period = 1;
};
BOOST_DESCRIBE_STRUCT(ShopRotateConfig, (), (enabled, maxSlot, period))

struct ShopDetail : BaseDetail<ShopDefinition> {
    ShopDetail() = default;
    explicit ShopDetail(const ShopDefinition& definition)
        : BaseDetail(definition), displayName(definition.name) {}

    ShopItemType ItemType() const { return FieldOf(Definition(), &ShopDefinition::type); }
    QString ToString() const override { return FieldOf(Definition(), &ShopDefinition::name); }

    QString displayName;
    ShopRotateConfig refreshConfig;
    ShopType type = ShopType::List;
    /// The view of its items.
    Template viewTemplate;
    bool activeOnLoad = true;
    bool replaceViewTemplate = false;
    bool layerEnabled = false;
    /// Mirrored in the cloud document.
    bool sync = false;
    bool removeItemOutStock = false;

protected:
    const ShopDefinition* GetDefinition(int shopDefinitionId) const override;
};
BOOST_DESCRIBE_STRUCT(ShopDetail, (BaseDetail<ShopDefinition>),
                      (displayName, refreshConfig, type, viewTemplate, activeOnLoad,
                       replaceViewTemplate, layerEnabled, sync, removeItemOutStock))

struct ShopItemDetail : BaseData {
    using BaseData::BaseData;

    int shopId = 0;
    Sprite icon;
    int filteredId = -1;
    /// A purchase gives `contentValue` of this currency, item or chest.
    int contentId = -1;
    int contentValue = 1;
    /// The stock per rotation; -1 for no limit.
    int quantity = -1;
    int slot = -1;
    Template viewTemplate;
    ShopItemKind kind = ShopItemKind::Many;
    ShopItemType type = ShopItemType::All;
    PriceConfig price;
    QString trackingId;
};
BOOST_DESCRIBE_STRUCT(ShopItemDetail, (BaseData),
                      (shopId, icon, filteredId, contentId, contentValue, quantity, slot,
                       viewTemplate, kind, type, price, trackingId))

/// The rotating shops: its groups are the shops, and its records their items.
struct ShopAsset : BaseGroupAsset<ShopAsset, ShopItemDetail, ShopDetail>, LayerSettings {
    static constexpr auto kAssetName = "ShopAsset";

    std::vector<const ShopItemDetail*> Items() const { return Datas(); }
    std::vector<const ShopDetail*> Shops() const { return Groups(); }
    int GetGroupId(const ShopItemDetail& item) const override { return item.shopId; }

    const ShopDefinition* FindShopDefinition(int id) const { return FindById(shopDefinitions, id); }
    const ShopDefinition* FindShopDefinition(const QString& name) const {
        return FindByName(shopDefinitions, name);
    }
    const ShopItemDetail* FindItem(int detailId) const { return Find(detailId); }
    const ShopDetail* FindShop(int shopId) const { return FindGroup(shopId); }
    const ShopDetail* FindShop(const ShopDefinition& definition) const;

    const ShopItemDetail& AddItem(ShopItemDetail item) { return Add(std::move(item)); }
    void RemoveItem(const ShopItemDetail& item) { Remove(item); }
    const ShopDetail& AddShop(ShopDetail shop) { return AddGroup(std::move(shop)); }
    /// Both remove the shop, its items and its definition.
    void RemoveShop(const ShopDetail& shop);
    void RemoveShop(const ShopDefinition& definition);

    /// None without a layer, or when the shop itself has layers off.
    const ShopLayer* GetShopLayer(const LayerDetail* layer, const ShopDetail& shop) const;

    std::list<ShopDefinition> shopDefinitions;
};
BOOST_DESCRIBE_STRUCT(ShopAsset, (ShopAsset::GroupedRecords, LayerSettings), (shopDefinitions))

} // namespace zemko
