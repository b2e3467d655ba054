#pragma once

#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/consumed_rewards.h"
#include "framework/data/definitions/iap_package_asset.h"

namespace zemko {

/// The one place where reward bundles become changes of the user's records, which are saved before
/// a grant returns. A reward that names something missing is logged and skipped.
///
/// Every grant returns the same list, which the next one refills: copy it to keep it.
class RewardConsumer {
public:
    using Completion = std::function<void(const ConsumedRewards&)>;

    /// None for a multiplier below 1. A bundle that is just one chest without keys opens it.
    static ConsumedRewards* ConsumeReward(const RewardDetail& reward, int multiply = 1);
    /// `reward` is the bundle that the user's copy of the package holds.
    static ConsumedRewards& ConsumeIAPPackage(const IAPPackage& package, const RewardDetail& reward,
                                              int multiply = 1);
    /// The handlers of onChestOpened() call `onCompleted` when they are done. Without any, this
    /// does.
    static ConsumedRewards& OpenChest(const ChestDetail& chest, int multiply = 1,
                                      const Completion& onCompleted = {});
    static ConsumedRewards& OpenChest(const ChestDetail& chest, const Completion& onCompleted) {
        return OpenChest(chest, 1, onCompleted);
    }

    /// Grants the currency and item lines of an earlier result once more.
    static void ConsumeReward(const ConsumedRewards& lines);

    /// Each grants one reward and adds its lines to the result, without saving.
    static void Apply(const ChestReward& reward, int multiply = 1);
    static void Apply(const CurrencyReward& reward, int multiply = 1);
    static void Apply(const ItemReward& reward, int multiply = 1);
    static void Apply(const StatReward& reward, int multiply = 1);
    static void Reset();
    static void LogResult(const QString& scope);

    static Event<const ConsumedRewards&>& onRewardConsumed();
    static Event<const IAPPackage&, const ConsumedRewards&>& onIAPPackageConsumed();
    static Event<const ChestDetail&, const ConsumedRewards&, const Completion&>& onChestOpened();
};

} // namespace zemko
