/*
 * Runs each grant through the same steps: apply the rewards, save the records, publish the result
 * and raise the event that fits the grant. Bundles, packages and opened chests differ only in what
 * they pass to Run() and in how they announce it. The latest result sits in one shared service,
 * and the callers get a reference into it. The single Apply() calls add to that shared result
 * directly, with no save and no event.
 */
#include "framework/data/rewards/reward_consumer.h"

#include "framework/core/settings/global_config.h"
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/item.h"
#include "framework/data/rewards/grant.h"

namespace zemko {
namespace {

struct State : Service<State> {
    Grant latest;
    Event<const ConsumedRewards&> rewardConsumed;
    Event<const IAPPackage&, const ConsumedRewards&> packageConsumed;
    Event<const ChestDetail&, const ConsumedRewards&, const RewardConsumer::Completion&>
        chestOpened;
};

/// Grants `rewards`, saves, and raises the grant's event through `announce`.
ConsumedRewards& Run(const auto& rewards, int multiply, const QString& scope, auto announce) {
    // A local grant, because a listener that grants something itself overwrites the shared one.
    Grant grant;
    grant.Apply(rewards, multiply);
    grant.SaveChangedRecords();
    // Published before the log and the listeners, since LogResult() reads the shared result.
    State::Ins().latest = grant;
    if (GlobalConfig::Ins().VerboseLog())
        RewardConsumer::LogResult(scope);
    // Passes the local result, which stays the same for every listener even when one of them
    // starts another grant.
    announce(grant.result);
    // A listener may have granted something else.
    return (State::Ins().latest = grant).result;
}

bool IsLoneChest(const RewardDetail& reward) {
    // A chest that gives keys does not count, because nothing is opened then.
    return reward.chests.size() == 1 && !reward.chests.front().useKey &&
           reward.currencies.empty() && reward.items.empty() && reward.stats.empty();
}

} // namespace

ConsumedRewards* RewardConsumer::ConsumeReward(const RewardDetail& reward, int multiply) {
    if (multiply < 1)
        return nullptr;
    // Such a bundle raises onRewardConsumed(), while a lone chest goes through OpenChest() and
    // raises onChestOpened() instead. std::cref calls the shared event itself, not a copy.
    if (!IsLoneChest(reward))
        return &Run(reward, multiply, "Consume Reward", std::cref(onRewardConsumed()));
    // Clears the shared result first, so that a missing chest returns an empty list and not the
    // lines of the previous grant.
    Reset();
    const ChestDetail* chest = Grant::FindChest(reward.chests.front());
    return chest ? &OpenChest(*chest, multiply) : &State::Ins().latest.result;
}

ConsumedRewards& RewardConsumer::ConsumeIAPPackage(const IAPPackage& package,
                                                   const RewardDetail& reward, int multiply) {
    return Run(reward, multiply, "Consume IAP Package",
               [&](const ConsumedRewards& result) { onIAPPackageConsumed()(package, result); });
}

ConsumedRewards& RewardConsumer::OpenChest(const ChestDetail& chest, int multiply,
                                           const Completion& onCompleted) {
    // Counts as one opening whatever the multiplier, and is reported before the contents are
    // granted.
    CoreHandler::DoAction(ActionDefinition::OpenChestAction(chest.id), 1);
    // The contents are determined once and then multiplied: a multiplier of 5 does not open five
    // separate chests.
    return Run(ChestAsset::Ins().GetActualChestContent(chest), multiply, "Open Chest",
               [&](const ConsumedRewards& result) {
                   // With handlers present the completion is theirs to call. Calling it here too
                   // would run it twice.
                   if (onChestOpened().HasHandlers())
                       onChestOpened()(chest, result, onCompleted);
                   else if (onCompleted)
                       onCompleted(result);
               });
}

void RewardConsumer::ConsumeReward(const ConsumedRewards& lines) {
    // Walks a copy, since `lines` may be the shared result, and a change to a record may set off a
    // grant that refills it. Lines of other kinds, such as stats and chest keys, are passed over.
    for (const auto& line : std::vector(lines.list)) {
        if (const auto currency = std::dynamic_pointer_cast<CurrencyConsumedReward>(line))
            currency->Currency->AddValue(line->Amount);
        else if (const auto item = std::dynamic_pointer_cast<ItemConsumedReward>(line))
            item->Item->AddAmount(line->Amount);
    }
}

void RewardConsumer::Apply(const ChestReward& reward, int multiply) {
    // Lines pile up in the shared result until Reset() or the next full grant replaces them.
    // Saving the changed records is left to the caller.
    State::Ins().latest.Apply(reward, multiply);
}

void RewardConsumer::Apply(const CurrencyReward& reward, int multiply) {
    State::Ins().latest.Apply(reward, multiply);
}

void RewardConsumer::Apply(const ItemReward& reward, int multiply) {
    State::Ins().latest.Apply(reward, multiply);
}

void RewardConsumer::Apply(const StatReward& reward, int multiply) {
    State::Ins().latest.Apply(reward, multiply);
}

void RewardConsumer::Reset() {
    State::Ins().latest.result.Clear();
}

void RewardConsumer::LogResult(const QString& scope) {
    Log::Info(scope);
    // Reads the shared result, so it logs whatever was granted last, one log entry for each line
    // of text.
    for (const QString& line : State::Ins().latest.result.ToString().split('\n'))
        Log::Info('\t' + line);
}

Event<const ConsumedRewards&>& RewardConsumer::onRewardConsumed() {
    return State::Ins().rewardConsumed;
}

Event<const IAPPackage&, const ConsumedRewards&>& RewardConsumer::onIAPPackageConsumed() {
    return State::Ins().packageConsumed;
}

Event<const ChestDetail&, const ConsumedRewards&, const RewardConsumer::Completion&>&
RewardConsumer::onChestOpened() {
    return State::Ins().chestOpened;
}

} // namespace zemko
