#pragma once

#include "framework/data/definitions/rewards.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/records/currency.h"
#include "framework/data/records/item.h"

namespace zemko {

/// One line of what a grant gave the user.
struct ConsumedReward {
    virtual ~ConsumedReward() = default;
    virtual QString ToString() const = 0;

    RewardType Type;
    QString Name;
    Sprite Icon;
    /// Shown instead of the icon, when an item has one.
    ContentView ViewTemplate;
    int Amount;
    /// For the screens to use; granting never sets it.
    bool New = false;

protected:
    ConsumedReward(RewardType type, QString name, Sprite icon, int amount)
        : Type(type), Name(std::move(name)), Icon(std::move(icon)), Amount(amount) {}
};

struct CurrencyConsumedReward : ConsumedReward {
    /// Without an icon it shows the currency's.
    CurrencyConsumedReward(const Sprite& icon, std::shared_ptr<zemko::Currency> currency,
                           int amount)
        : ConsumedReward(RewardType::Currency, currency->Name(), icon ? icon : currency->Icon(),
                         amount),
          Currency(std::move(currency)) {}

    QString ToString() const override {
        return QString("Currency: %1\t%2").arg(Name, QString::number(Amount));
    }

    std::shared_ptr<zemko::Currency> Currency;
};

struct ItemConsumedReward : ConsumedReward {
    ItemConsumedReward(std::shared_ptr<zemko::Item> item, int amount)
        : ConsumedReward(RewardType::Item, item->Detail()->name, item->Detail()->icon, amount),
          Item(std::move(item)) {
        ViewTemplate = Item->Detail()->UIInstance();
    }

    QString ToString() const override {
        return QString("Item: %1 - %2").arg(Name, QString::number(Amount));
    }

    std::shared_ptr<zemko::Item> Item;
};

struct ChestKeyConsumedReward : ConsumedReward {
    ChestKeyConsumedReward(const Sprite& icon, const ChestDetail& chest, int amount)
        : ConsumedReward(RewardType::Chest, chest.displayName, icon, amount), Chest(&chest) {}

    QString ToString() const override {
        return QString("Chest Key: %1\t%2").arg(Chest->name, QString::number(Amount));
    }

    const ChestDetail* Chest;
};

struct StatConsumedReward : ConsumedReward {
    StatConsumedReward(int statId, int value)
        : ConsumedReward(RewardType::Stat, {}, {}, 0), StatId(statId), Value(value) {}

    QString ToString() const override {
        const StatDefinition* stat = UserPropertyAsset::Ins().FindStat(StatId);
        return QString("User Stat: %1 - %2")
            .arg(FieldOf(stat, &StatDefinition::name), QString::number(Value));
    }

    int StatId;
    /// The stat's value after the grant.
    int Value;
};

/// The lines of one grant, in order. A copy keeps them beyond the next grant.
struct ConsumedRewards {
    using Lines = std::vector<std::shared_ptr<ConsumedReward>>;

    bool Contains(RewardType type) const { return !FindAll(type).empty(); }
    Lines FindAll(RewardType type) const {
        Lines found = list;
        std::erase_if(found, [&](const auto& line) { return line->Type != type; });
        return found;
    }
    void Clear() { list.clear(); }

    /// One line of text for each.
    QString ToString() const {
        QString text;
        for (const auto& line : list)
            text += line->ToString() + '\n';
        return text;
    }

    Lines list;
};

} // namespace zemko
