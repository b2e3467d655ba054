#include "framework/monetization/offers/in_store_package.h"

#include "framework/core/util/list_ext.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/monetization/offers/user_store.h"

namespace zemko {
namespace {

/// A table that cannot pick leaves the reward random, to be drawn when it is granted.
void ResolveRandomItem(ItemReward& reward) {
    if (reward.type != ItemRewardType::Random)
        return;
    const RandomDetail* table = ItemAsset::Ins().FindRandomDetail(reward.contentId);
    if (const RandomContentDetail* picked = table ? table->DoRandom() : nullptr) {
        reward.contentId = picked->contentId;
        reward.type = ItemRewardType::Specific;
    } else {
        Log::Error(QString("The random table %1 has no item to pick").arg(reward.contentId));
    }
}

} // namespace

void InStorePackageGroup::UpdateLayer() {
    const LayerDetail* layer = IAPPackageAsset::Ins().GetActiveLayer();
    layerId = layer ? layer->id : -1;
}

const std::vector<RewardDetail>& InStorePackageGroup::GetRewards(const IAPPackage& package) const {
    const auto* entry =
        layerId == -1 ? nullptr : IAPPackageAsset::Ins().GetIAPGroupLayer(layerId, id);
    const auto* row =
        entry ? FindBy(entry->packages, &IAPPackageLayer::iapPackageId, package.id) : nullptr;
    return row ? row->rewards : package.rewards;
}

const IAPPackageGroup* InStorePackageGroup::GetDetail() const {
    return IAPPackageAsset::Ins().FindGroup(id);
}

InStorePackage::InStorePackage(const IAPPackage& detail)
    : DataObject(detail),
      promotionEndTime(Clock::Ins().Now().date().addDays(-1).startOfDay()),
      quantity(detail.quantity) {
    if (detail.activeOnLoad)
        Activate();
}

InStorePackageGroupPtr InStorePackage::Group() const {
    return UserStore::Ins().FindGroup(GroupId());
}

bool InStorePackage::DoublesRewards() const {
    const auto group = Group();
    return group && group->Detail()->x2FirstBuy && purchaseCount == 0;
}

double InStorePackage::PromotionLastSeconds() const {
    return Clock::Ins().Now().msecsTo(promotionEndTime) / 1000.0;
}

QString InStorePackage::AvailableProductId() const {
    return InPromotion() ? Detail()->promotionProductId : OriginProductId();
}

bool InStorePackage::Sells(const QString& productId) const {
    return productId == OriginProductId() || productId == Detail()->promotionProductId;
}

RewardDetail InStorePackage::RewardDetail() const {
    if (rewards)
        return *rewards;
    const auto& bundles = Bundles();
    return bundles.empty() ? zemko::RewardDetail() : bundles.front();
}

bool InStorePackage::Activate() {
    if (std::exchange(active, true))
        return false;
    if (Detail()->promotedOnActive)
        promotionEndTime = Clock::Ins().Now().addSecs(60LL * Detail()->promotionDuration);
    RollRewards();
    return true;
}

void InStorePackage::UpdateBuy() {
    ++purchaseCount;
    if (quantity > 0)
        --quantity;
}

void InStorePackage::RefreshRewards() {
    RollRewards();
    UserStore::Ins().DirtyAndNotify({QString::number(detailId)});
}

const IAPPackage* InStorePackage::GetDetail() const {
    return IAPPackageAsset::Ins().Find(detailId);
}

const std::vector<RewardDetail>& InStorePackage::Bundles() const {
    const auto group = Group();
    return group ? group->GetRewards(*Detail()) : Detail()->rewards;
}

void InStorePackage::RollRewards() {
    rewards.reset();
    if (Detail()->useMultiRewards && !Bundles().empty())
        rewards = *ListExt::Random(PointersTo(Bundles()));
    if (Detail()->randomOnActive) {
        rewards = RewardDetail();
        std::ranges::for_each(rewards->items, ResolveRandomItem);
    }
}

} // namespace zemko
