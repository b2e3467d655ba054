#pragma once

#include "framework/core/definitions/lookup.h"
#include "framework/core/singleton.h"
#include "framework/data/definitions/layer_settings.h"
#include "framework/data/definitions/rewards.h"

namespace zemko {

struct ChestLayer;

struct ChestContent : Cloneable<ChestContent> {
    std::vector<CurrencyReward> currencies;
    std::vector<ItemReward> items;
};
BOOST_DESCRIBE_STRUCT(ChestContent, (), (currencies, items))

struct ChestDetail : BaseData {
    ChestDetail() = default;
    explicit ChestDetail(const QString& name) : BaseData(name), displayName(name) {}

    QString displayName;
    Sprite icon;
    Sprite keyIcon;
    ChestContent content;
    bool layerEnabled = false;
    QString trackingId;
};
BOOST_DESCRIBE_STRUCT(ChestDetail, (BaseData),
                      (displayName, icon, keyIcon, content, layerEnabled, trackingId))

struct ChestAsset : SingletonScriptObject<ChestAsset>, LayerSettings {
    static constexpr auto kAssetName = "ChestAsset";

    const ChestDetail* Find(int id) const { return FindById(chests, id); }

    /// The active layer's variant when there is one, else the chest's own content.
    const ChestContent& GetActualChestContent(const ChestDetail& chest) const;
    /// None without a layer, or when the chest itself has layers off.
    const ChestLayer* GetChestLayer(const LayerDetail* layer, const ChestDetail& chest) const;

    std::vector<ChestDetail> chests;
};
BOOST_DESCRIBE_STRUCT(ChestAsset, (LayerSettings), (chests))

} // namespace zemko
