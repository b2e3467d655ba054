#pragma once

#include "framework/data/definitions/rewards.h"

namespace zemko {

/// One reward of any kind, or none, for a display list. It keeps a copy of the reward.
class RewardObject {
public:
    RewardObject() = default;
    template <std::derived_from<BaseReward> Reward>
    RewardObject(Reward reward)
        : type(Reward::kType), origin(std::make_shared<Reward>(std::move(reward))) {}

    const BaseReward* OriginReward() const { return origin.get(); }

    /// None unless it is of that kind.
    const ChestReward* chest() const { return dynamic_cast<const ChestReward*>(origin.get()); }
    const CurrencyReward* currency() const {
        return dynamic_cast<const CurrencyReward*>(origin.get());
    }
    const ItemReward* item() const { return dynamic_cast<const ItemReward*>(origin.get()); }
    const StatReward* stat() const { return dynamic_cast<const StatReward*>(origin.get()); }

    Sprite Icon() const { return origin ? origin->Icon() : Sprite(); }
    ContentView ViewTemplate() const { return origin ? origin->ViewTemplate() : ContentView(); }
    QString AmountString() const { return origin ? origin->AmountString() : QString(); }
    int Amount() const { return origin ? origin->Amount() : 0; }
    QString DisplayName() const { return origin ? origin->DisplayName() : QString(); }

    RewardType type = RewardType::None;

private:
    std::shared_ptr<const BaseReward> origin;
};

/// A bundle of rewards: how every table says what it grants.
struct RewardDetail : BaseData {
    using BaseData::BaseData;
    RewardDetail() = default;

    /// Sorts copies of the rewards into the four lists. Null entries are skipped.
    explicit RewardDetail(const std::vector<const BaseReward*>& mixed);
    /// A bundle that shows `display` and grants nothing.
    explicit RewardDetail(std::vector<RewardObject> display) : _rewards(std::move(display)) {}

    /// The display list: chests, currencies, items, stats.
    std::vector<RewardObject> rewards() const;

    std::vector<ChestReward> chests;
    std::vector<CurrencyReward> currencies;
    std::vector<ItemReward> items;
    std::vector<StatReward> stats;

private:
    std::optional<std::vector<RewardObject>> _rewards;
};
BOOST_DESCRIBE_STRUCT(RewardDetail, (BaseData), (chests, currencies, items, stats))

/// A reward for reaching a total of points.
struct PointReward : Cloneable<PointReward> {
    int point = 10;
    RewardDetail reward;
};
BOOST_DESCRIBE_STRUCT(PointReward, (), (point, reward))

} // namespace zemko
