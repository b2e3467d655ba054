#pragma once

#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/consumed_rewards.h"
#include "framework/data/definitions/reward_detail.h"

namespace zemko {

/// One run of RewardConsumer: what it has granted so far. Each has its own lines, because a
/// listener may grant something else in the middle of it.
class Grant {
public:
    void Apply(const RewardDetail& bundle, int multiply);
    void Apply(const ChestContent& content, int multiply);
    void Apply(const ChestReward& reward, int multiply);
    void Apply(const CurrencyReward& reward, int multiply);
    void Apply(const ItemReward& reward, int multiply);
    void Apply(const StatReward& reward, int multiply);

    void SaveChangedRecords() const;

    /// Logs an error when there is no such chest.
    static const ChestDetail* FindChest(const ChestReward& reward);

    ConsumedRewards result;

private:
    void ApplyAll(const auto& rewards, int multiply);
};

} // namespace zemko
