/*
 * Turns reward definitions into changes of the currency, inventory and stat records, and adds a
 * line to the result for each change made. Bundles and chest contents are broken down into single
 * rewards, each handled by its own Apply() overload. Nothing is saved on the way:
 * SaveChangedRecords() reads the result lines afterwards to choose the records to write. A reward
 * that can't be resolved adds no line, and the rest of the bundle goes on.
 */
#include "framework/data/rewards/grant.h"

#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_inventory.h"
#include "platform/base/saturate.h"

namespace zemko {
namespace {

int Times(int amount, int multiply) {
    // Multiplies in 64 bits, where two ints can't overflow: 2000000000 times 2 gives 4000000000,
    // which Saturate() then fits into an int.
    return Saturate<int>(qint64(amount) * multiply);
}

void LogMissing(const QString& what, int id) {
    Log::Error(QString("Can not apply %1 %2").arg(what).arg(id));
}

} // namespace

void Grant::ApplyAll(const auto& rewards, int multiply) {
    for (const auto& reward : rewards)
        Apply(reward, multiply);
}

void Grant::Apply(const RewardDetail& bundle, int multiply) {
    // The order of these calls is also the order of the lines in the result.
    ApplyAll(bundle.chests, multiply);
    ApplyAll(bundle.currencies, multiply);
    ApplyAll(bundle.items, multiply);
    ApplyAll(bundle.stats, multiply);
}

void Grant::Apply(const ChestContent& content, int multiply) {
    ApplyAll(content.currencies, multiply);
    ApplyAll(content.items, multiply);
}

void Grant::Apply(const ChestReward& reward, int multiply) {
    const ChestDetail* chest = FindChest(reward);
    if (!chest)
        return;
    // Without a key the chest is opened on the spot and its contents are granted. Otherwise the
    // user gets keys for it, and the contents wait.
    if (!reward.useKey)
        return Apply(ChestAsset::Ins().GetActualChestContent(*chest), multiply);
    const int amount = Times(reward.amount.RandomInt(), multiply);
    UserInventory::FindOrCreateChestKey(chest->id)->AddAmount(amount, UnitApplyType::Bundle);
    result.list.push_back(std::make_shared<ChestKeyConsumedReward>(reward.Icon(), *chest, amount));
}

void Grant::Apply(const CurrencyReward& reward, int multiply) {
    const auto currency = UserCurrency::Get(reward.contentId);
    if (!currency)
        return LogMissing("Currency Reward with id", reward.contentId);
    // Rolled once and then multiplied: a roll of 3 with a multiplier of 4 gives 12, not the sum of
    // four rolls.
    const int amount = Times(reward.amount.RandomInt(), multiply);
    currency->AddValue(amount, false, UnitApplyType::Bundle);
    result.list.push_back(
        std::make_shared<CurrencyConsumedReward>(reward.Icon(), currency, amount));
}

void Grant::Apply(const ItemReward& reward, int multiply) {
    // A failed roll is a normal outcome, so it is not logged. One roll decides for the whole
    // multiplied amount.
    if (!reward.RandomAbilityAdd())
        return;
    const int amount = Times(reward.amount.RandomInt(), multiply);
    int detailId = reward.contentId;
    DistinctStats stats = reward.stats;
    // For this type contentId names a table, not an item. One draw replaces both the item id and
    // the stats, whatever the multiplier.
    if (reward.type == ItemRewardType::Random) {
        const auto table = ItemAsset::Ins().FindRandomDetail(reward.contentId);
        const auto picked = table ? table->DoRandom() : nullptr;
        if (!picked)
            return LogMissing("Random Item Reward with table id", reward.contentId);
        detailId = picked->contentId;
        stats = picked->stats;
    }
    const auto detail = ItemAsset::Ins().Find(detailId);
    if (!detail)
        return LogMissing("Random Item Reward with Item Id", detailId);
    const auto item = UserInventory::FindOrCreate(detail, stats);
    item->AddAmount(amount, UnitApplyType::Single);
    result.list.push_back(std::make_shared<ItemConsumedReward>(item, amount));
}

void Grant::Apply(const StatReward& reward, int multiply) {
    const int statId = reward.contentId;
    const int amount = Times(reward.value, multiply);
    // The value takes the stat's own type, so 5 goes to a float stat as 5.0.
    const StatValue value = UserData::Stat(statId).type() == StatValueType::Float
                                ? StatValue(static_cast<float>(amount))
                                : StatValue(amount);
    // The multiplier counts for an override too: a value of 10 with a multiplier of 3 sets the
    // stat to 30.
    const auto apply =
        reward.applyType == ApplyType::Override ? UserData::SetStat : UserData::AddStat;
    if (!apply(statId, value))
        return LogMissing("Stat Reward with id", statId);
    // Reports the stat's new value, not the change: adding 3 to 7 gives a line with 10.
    result.list.push_back(
        std::make_shared<StatConsumedReward>(statId, UserData::Stat(statId).AsInt()));
}

void Grant::SaveChangedRecords() const {
    if (result.Contains(RewardType::Currency))
        UserCurrency::Ins().Save();
    // Chest keys are kept in the inventory, so chest lines call for this save as well.
    if (result.Contains(RewardType::Item) || result.Contains(RewardType::Chest))
        UserInventory::Ins().Save();
    if (result.Contains(RewardType::Stat))
        UserData::Ins().Save();
}

const ChestDetail* Grant::FindChest(const ChestReward& reward) {
    const auto chest = ChestAsset::Ins().Find(reward.contentId);
    if (!chest)
        LogMissing("Chest Reward with id", reward.contentId);
    return chest;
}

} // namespace zemko
