#pragma once

#include "framework/core/definitions/data_object.h"
#include "framework/data/definitions/iap_package_asset.h"
#include "framework/data/time/synchronizable_time.h"

namespace zemko {

/// The user's state of an offer group: when it is next renewed, and the layer of its rewards.
class InStorePackageGroup : public GroupObject<IAPPackageGroup> {
public:
    InStorePackageGroup() = default;
    explicit InStorePackageGroup(const IAPPackageGroup& detail)
        : GroupObject(detail), refreshTime(detail.id) {}

    bool Refreshable() const { return Detail()->refreshConfig.enabled; }
    /// Until the next refresh; negative when it is due.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    QString ToString() const { return FieldOf(Detail(), &IAPPackageGroup::name); }

    /// Takes the layer that is active now.
    void UpdateLayer();
    /// The layer's bundles for that package, else its own.
    const std::vector<RewardDetail>& GetRewards(const IAPPackage& package) const;

    int layerId = -1;
    SynchronizableTime refreshTime;

private:
    const IAPPackageGroup* GetDetail() const override;

    BOOST_DESCRIBE_CLASS(InStorePackageGroup, (GroupObject), (layerId, refreshTime), (), ())
};

/// The user's state of one offered package. A refresh of its group replaces it.
class InStorePackage : public DataObject<IAPPackage> {
public:
    InStorePackage() = default;
    /// Its group must be in the UserStore already.
    explicit InStorePackage(const IAPPackage& detail);

    int GroupId() const { return Detail()->groupId; }
    std::shared_ptr<InStorePackageGroup> Group() const;
    float EffectiveValue() const { return Detail()->effectiveValue; }

    bool Active() const { return active; }
    /// Purchases left; -1 for no limit.
    int Quantity() const { return quantity; }
    int PurchaseCount() const { return purchaseCount; }
    bool OutStock() const { return quantity == 0; }
    bool Available() const { return active && !OutStock(); }
    /// The next purchase is the first, in a group that grants that one twice.
    bool DoublesRewards() const;

    QDateTime PromotionEndTime() const { return promotionEndTime.toLocalTime(); }
    bool InPromotion() const { return PromotionLastSeconds() > 0; }
    double PromotionLastSeconds() const;

    QString OriginProductId() const { return Detail()->productId; }
    /// What it is sold as now.
    QString AvailableProductId() const;
    /// That is its product or its promotion's.
    bool Sells(const QString& productId) const;

    /// What a purchase grants: the bundle that was rolled for this user, else the first one.
    zemko::RewardDetail RewardDetail() const;

    /// Starts the promotion and rolls the rewards. False when it is active already.
    bool Activate();
    void UpdateBuy();
    /// Rolls the rewards again.
    void RefreshRewards();

private:
    friend class UserStore;

    const IAPPackage* GetDetail() const override;
    const std::vector<zemko::RewardDetail>& Bundles() const;
    void RollRewards();

    bool active = false;
    QDateTime promotionEndTime;
    int quantity = -1;
    int purchaseCount = 0;
    /// None when nothing was rolled.
    std::optional<zemko::RewardDetail> rewards;

    BOOST_DESCRIBE_CLASS(InStorePackage, (DataObject), (), (),
                         (active, promotionEndTime, quantity, purchaseCount, rewards))
};

using InStorePackagePtr = std::shared_ptr<InStorePackage>;
using InStorePackageGroupPtr = std::shared_ptr<InStorePackageGroup>;

} // namespace zemko
