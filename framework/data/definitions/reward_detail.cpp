/*
 * Converts between a mixed list of rewards and a bundle's four typed lists, copying in both
 * directions.
 */
#include "framework/data/definitions/reward_detail.h"

namespace zemko {
namespace {

template <class Reward>
std::vector<Reward> OfKind(const std::vector<const BaseReward*>& mixed) {
    std::vector<Reward> found;
    for (const BaseReward* reward : mixed) {
        // The cast gives null both for a null entry and for another kind, so one test skips both.
        if (const auto* match = dynamic_cast<const Reward*>(reward))
            found.push_back(*match);
    }
    return found;
}

} // namespace

RewardDetail::RewardDetail(const std::vector<const BaseReward*>& mixed)
    : chests(OfKind<ChestReward>(mixed)),
      currencies(OfKind<CurrencyReward>(mixed)),
      items(OfKind<ItemReward>(mixed)),
      stats(OfKind<StatReward>(mixed)) {}

std::vector<RewardObject> RewardDetail::rewards() const {
    // A display list given at construction wins even when empty; the typed lists are then not
    // consulted.
    if (_rewards)
        return *_rewards;
    std::vector<RewardObject> display;
    const auto append = [&](const auto&... lists) {
        (display.insert(display.end(), lists.begin(), lists.end()), ...);
    };
    append(chests, currencies, items, stats);
    return display;
}

} // namespace zemko
