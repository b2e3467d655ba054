/*
 * Reacts to stat changes by updating layers, unlocking features and items, and advancing reward
 * tracks. Subscribe() ties each stat to its update for as long as the owner lives. An active group
 * unlocks steps straight from its stat, while a passive one watches a progress stat and derives
 * the level from it. The updates read current values instead of receiving them, so they can be run
 * again at any time.
 */
#include "framework/data/hub/stat_watchers.h"

#include "framework/data/definitions/layer_asset.h"
#include "framework/data/definitions/unlock_content_asset.h"
#include "framework/data/hub/feature_hooks.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_inventory.h"
#include "platform/base/saturate.h"

namespace zemko::StatWatchers {
namespace {

using Group = StatProgressGroupDetail;

int ValueOf(int statId) {
    return UserData::Stat(statId).AsInt();
}

// `field` chooses what is compared with `value`: the requirement or the stat value of a step. The
// result points into the group, which must outlive it.
FeatureHooks::Steps StepsUpTo(const Group& group, int ProgressDetail::*field, int value) {
    FeatureHooks::Steps steps;
    for (const auto& step : group.progresses) {
        if (step.*field <= value)
            steps.push_back(&step);
    }
    return steps;
}

void UnlockReached(const Group& group, int value) {
    for (const ProgressDetail* step : StepsUpTo(group, &ProgressDetail::requireValue, value))
        FeatureHooks::Ins().UnlockProgress(group.id, *step);
}

/// False when the premium side was open already.
bool OpenPremium(const Group& group, int ProgressDetail::*field, int statId) {
    // UnlockPremium() is true only the first time, so the steps already reached are granted once,
    // on opening.
    if (!FeatureHooks::Ins().UnlockPremium(group.id))
        return false;
    FeatureHooks::Ins().UnlockProgresses(group.id, StepsUpTo(group, field, ValueOf(statId)), true);
    return true;
}

bool IsPremiumOn(const Group& group) {
    // Only the int 1 counts as on, since a Float 1 is never equal to it.
    return UserData::Stat(group.premiumStatId) == StatValue(1);
}

void FollowTotalProgress(const Group& group, int level, int progress) {
    const auto step = group.FindByRequireValue(progress);
    if (!step)
        return;
    const auto current = group.FindByStatValue(level);
    const bool above = level > step->statValue && current;
    // Say level 5 requires 500 and progress falls to 420, which belongs to level 4. A downgradable
    // level 5 drops to 4; otherwise the level stays and progress is put back to 500. A level below
    // the step's is simply raised.
    if (level < step->statValue || (above && current->downgradable))
        UserData::SetStat(group.statId, step->statValue);
    // Steps that share a requirement would otherwise set it over and over.
    else if (above && progress != current->requireValue)
        UserData::SetStat(group.progressId, current->requireValue);
    // Uses the progress as it was passed in, even if the stat has just been changed above.
    UnlockReached(group, progress);
}

void SpendProgressOnLevel(const Group& group, int level, int progress) {
    // Adding 1.0 makes the sum a double, so the highest int saturates instead of overflowing.
    const auto next = group.FindByStatValue(Saturate<int>(level + 1.0));
    if (!next || progress <= next->requireValue)
        return;
    // If the next level requires 100 and progress is 250, the level goes up by one and 150
    // remains. The level is written first, because the watcher is on progress and must weigh the
    // remainder against the new level.
    UserData::SetStat(group.statId, next->statValue);
    UserData::SetStat(group.progressId, Saturate<int>(double(progress) - next->requireValue));
}

} // namespace

void Subscribe(const Owner& owner) {
    const auto watch = [&](int statId, std::function<void()> update) {
        UserData::Ins().Subscribe(
            QString::number(statId), owner, [update](BaseUserData&) { update(); }, true);
    };
    for (const auto& group : LayerAsset::Ins().Groups())
        watch(group->statId, [id = group->statId] { LayerHelper::UpdateActiveLayer(id); });
    for (const int statId : UnlockContentAsset::Ins().StatIds())
        watch(statId, [statId] { UpdateUnlockCondition(statId); });

    for (const Group& group : StatProgressAsset::Ins().groups) {
        const bool active = group.type == StatProgressType::Active;
        // Groups of any other type are not watched at all.
        if (!active && group.type != StatProgressType::Passive)
            continue;
        const auto update = active ? UpdateActiveProgress : UpdatePassiveProgress;
        const auto premium = active ? UpdatePremiumActiveProgress : UpdatePremiumPassiveProgress;
        // The callbacks hold the group by reference, so the table's groups must stay in place
        // while the subscriptions last.
        watch(active ? group.statId : group.progressId, std::bind_front(update, std::cref(group)));
        if (group.premiumStatId != -1)
            watch(group.premiumStatId, std::bind_front(premium, std::cref(group)));
    }
}

void UpdateUnlockCondition(int statId) {
    auto met = UnlockContentAsset::Ins().FindConditions(statId);
    // `met` is a copy of the list, so dropping the unmet conditions leaves the table as it is.
    std::erase_if(met, [value = ValueOf(statId)](const auto& condition) {
        return condition->requireValue > value;
    });

    for (Feature& feature : UserData::Features()) {
        const int conditionId = feature.Config()->unlockConditionId;
        // Features that are open already are passed over, and nothing here locks one again when
        // the stat falls.
        if (feature.Locked() && std::ranges::count(met, conditionId, &BaseData::id) > 0)
            feature.Unlock();
    }

    UserInventory::ItemList unlocked;
    // Items from all met conditions are gathered first, so that listeners hear of them in one
    // event, or not at all if there are none.
    for (const auto& condition : met)
        std::ranges::copy(UserInventory::UnlockItems(condition), std::back_inserter(unlocked));
    if (!unlocked.empty())
        UserInventory::Ins().onItemsUnlocked(unlocked);
}

void UpdateActiveProgress(const Group& group) {
    UnlockReached(group, ValueOf(group.statId));
}

void UpdatePremiumActiveProgress(const Group& group) {
    if (IsPremiumOn(group))
        OpenPremium(group, &ProgressDetail::requireValue, group.statId);
}

void UpdatePassiveProgress(const Group& group) {
    // An accumulating group keeps its total and looks the level up from it; the other kind pays
    // for each level out of its progress.
    const auto update = group.accumulatable ? FollowTotalProgress : SpendProgressOnLevel;
    update(group, ValueOf(group.statId), ValueOf(group.progressId));
    // The linked group is brought up to date right after the level, from the value of its own
    // stat.
    if (const auto linked = group.LinkedGroup())
        UpdateActiveProgress(*linked);
}

void UpdatePremiumPassiveProgress(const Group& group) {
    // The linked premium side is tried only when this group's has just opened, so later changes of
    // the premium stat stop here.
    if (!IsPremiumOn(group) || !OpenPremium(group, &ProgressDetail::statValue, group.statId))
        return;
    if (const auto linked = group.LinkedGroup())
        OpenPremium(*linked, &ProgressDetail::requireValue, group.progressId);
}

} // namespace zemko::StatWatchers
