#pragma once

#include "framework/core/definitions/grouped_records.h"
#include "framework/data/definitions/iap_trigger.h"
#include "framework/data/definitions/layer_settings.h"
#include "framework/data/definitions/reward_detail.h"
#include "platform/ports/store/store_product.h"

namespace zemko {

struct IAPPackageGroupLayer;

/// A store product with its rewards and its presentation.
struct IAPPackage : BaseData {
    IAPPackage() = default;
    IAPPackage(const QString& name, int groupId) : BaseData(name), groupId(groupId) {}

    QString ToString() const override { return name + " - " + productId; }

    int groupId = 0;
    QString productId;
    float effectiveValue = 0;
    Sprite icon;
    QString displayName;
    QString description;
    Template customViewTemplate;
    ProductType type = ProductType::Consumable;
    /// How often a user can buy it; -1 for no limit.
    int quantity = -1;
    bool activeOnLoad = true;
    /// Claimed without a purchase.
    bool free = false;
    bool promotedOnActive = false;
    /// Each activation draws its random items anew.
    bool randomOnActive = false;
    /// Shown even when its group is limited by amount.
    bool showAlways = false;
    /// Sold instead of `productId` for `promotionDuration` minutes after the activation.
    QString promotionProductId;
    QString promotionTitle;
    QString promotionDescription;
    Sprite promotionIcon;
    int promotionDuration = 300;
    Sprite decorBackground;
    QString decorContent;
    int saleOff = 0;
    /// Each activation picks one of `rewards` at random.
    bool useMultiRewards = false;
    std::vector<RewardDetail> rewards{RewardDetail()};
    QString trackingId;
};
BOOST_DESCRIBE_STRUCT(IAPPackage, (BaseData),
                      (groupId, productId, effectiveValue, icon, displayName, description,
                       customViewTemplate, type, quantity, activeOnLoad, free, promotedOnActive,
                       randomOnActive, showAlways, promotionProductId, promotionTitle,
                       promotionDescription, promotionIcon, promotionDuration, decorBackground,
                       decorContent, saleOff, useMultiRewards, rewards, trackingId))

/// When an offer group is renewed, and how many packages it shows.
struct RefreshConfig {
    bool enabled = false;
    LimitConfig limit;
    PeriodConfig period;
};
BOOST_DESCRIBE_STRUCT(RefreshConfig, (), (enabled, limit, period))

struct IAPPackageGroup : BaseData {
    using BaseData::BaseData;

    /// The first purchase of each package grants its rewards twice.
    bool x2FirstBuy = false;
    RefreshConfig refreshConfig;
    bool layerEnabled = false;
    /// Mirrored in the cloud document.
    bool sync = false;
};
BOOST_DESCRIBE_STRUCT(IAPPackageGroup, (BaseData), (x2FirstBuy, refreshConfig, layerEnabled, sync))

/// Everything that the in-app store sells, and the triggers that offer it.
struct IAPPackageAsset : BaseGroupAsset<IAPPackageAsset, IAPPackage, IAPPackageGroup>,
                         LayerSettings {
    static constexpr auto kAssetName = "IAPPackageAsset";

    std::vector<const IAPPackage*> Packages() const { return Datas(); }
    int GetGroupId(const IAPPackage& package) const override { return package.groupId; }

    using BaseGroupAsset::Find;
    /// The first package that sells this store product, regularly or in its promotion.
    const IAPPackage* Find(const QString& productId) const;

    /// Follows the entry's `iapLinkedLayer`.
    const IAPPackageGroupLayer* GetIAPGroupLayer(int layerId, int groupId) const;

    std::vector<IAPTrigger> triggers;
};
BOOST_DESCRIBE_STRUCT(IAPPackageAsset, (IAPPackageAsset::GroupedRecords, LayerSettings), (triggers))

} // namespace zemko
