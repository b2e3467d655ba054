#pragma once

#include "framework/core/definitions/cloneable.h"
#include "framework/core/util/range.h"
#include "framework/data/definitions/content_view.h"
#include "framework/data/definitions/item_properties.h"

/// The four kinds of reward.
namespace zemko {

BOOST_DEFINE_ENUM_CLASS(RewardType, None, Currency, Item, Chest, Stat)
BOOST_DEFINE_ENUM_CLASS(ItemRewardType, Specific, Random)
BOOST_DEFINE_ENUM_CLASS(ApplyType, Override, Addition)

/// What a reward shows is empty when its content does not exist.
struct BaseReward {
    virtual ~BaseReward() = default;

    /// Its own `icon`, else its content's.
    Sprite Icon() const { return icon ? icon : ContentIcon(); }
    virtual QString DisplayName() const = 0;
    virtual ContentView ViewTemplate() const { return {}; }

    /// Drawn anew at each call.
    virtual int Amount() const { return amount.RandomInt(); }
    virtual QString AmountString() const;

    /// The currency, item entry, random-pick table, chest or user stat.
    int contentId = -1;
    Sprite icon;
    Range amount{1, 1};
    /// Shows the amount as "min~max".
    bool useRange = false;

protected:
    virtual Sprite ContentIcon() const = 0;
};
BOOST_DESCRIBE_STRUCT(BaseReward, (), (contentId, icon, amount, useRange))

struct CurrencyReward : BaseReward, Cloneable<CurrencyReward> {
    static constexpr RewardType kType = RewardType::Currency;

    QString DisplayName() const override;

protected:
    Sprite ContentIcon() const override;
};
BOOST_DESCRIBE_STRUCT(CurrencyReward, (BaseReward), ())

struct ItemReward : BaseReward, Cloneable<ItemReward> {
    static constexpr RewardType kType = RewardType::Item;

    QString DisplayName() const override;
    ContentView ViewTemplate() const override;

    /// Draws whether the reward is granted at all.
    bool RandomAbilityAdd() const;

    ItemRewardType type = ItemRewardType::Specific;
    int definitionId = -1;
    std::vector<DistinctStat> stats;
    float probability = 1;

protected:
    Sprite ContentIcon() const override;
};
BOOST_DESCRIBE_STRUCT(ItemReward, (BaseReward), (type, definitionId, stats, probability))

struct ChestReward : BaseReward, Cloneable<ChestReward> {
    static constexpr RewardType kType = RewardType::Chest;

    QString DisplayName() const override;

    /// Grants keys of the chest instead of opening it.
    bool useKey = false;

protected:
    Sprite ContentIcon() const override;
};
BOOST_DESCRIBE_STRUCT(ChestReward, (BaseReward), (useKey))

/// Its amount is `value`; the `amount` range plays no part.
struct StatReward : BaseReward, Cloneable<StatReward> {
    static constexpr RewardType kType = RewardType::Stat;

    QString DisplayName() const override { return displayName; }
    int Amount() const override { return value; }
    QString AmountString() const override { return QString::number(value); }

    QString displayName;
    int value = 0;
    ApplyType applyType = ApplyType::Override;

protected:
    Sprite ContentIcon() const override;
};
BOOST_DESCRIBE_STRUCT(StatReward, (BaseReward), (displayName, value, applyType))

} // namespace zemko
