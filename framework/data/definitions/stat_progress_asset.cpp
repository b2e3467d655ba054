/*
 * Navigates reward tracks and keeps the list of them. Steps refer to their track, conditions and
 * contents by id and resolve these through the singleton assets at each call. The asset's lookups
 * by stat go through one helper that throws when the track is missing, while the group's own
 * lookups return null. Step order matters, since several methods treat the following element as
 * the next step.
 */
#include "framework/data/definitions/stat_progress_asset.h"

namespace zemko {

std::vector<const UnlockContentDetail*> ProgressDetail::UnlockContents() const {
    std::vector<const UnlockContentDetail*> contents;
    for (const int contentId : unlockContentIds)
        contents.push_back(UnlockContentAsset::Ins().FindContent(contentId));
    return contents;
}

const StatProgressGroupDetail* ProgressDetail::Group() const {
    return StatProgressAsset::Ins().FindGroup(groupId);
}

const ProgressDetail* ProgressDetail::Next() const {
    const StatProgressGroupDetail* group = Group();
    // The step is looked up by id in the group's vector, so this also works when called on a copy;
    // pointer arithmetic is valid only on the stored element.
    const ProgressDetail* listed = group ? group->Find(id) : nullptr;
    return listed && listed != &group->progresses.back() ? listed + 1 : nullptr;
}

float ProgressDetail::StepToNext() const {
    const ProgressDetail* next = Next();
    // Widening before the subtraction keeps two distant int requirements from overflowing.
    return next ? static_cast<float>(qint64(next->requireValue) - requireValue) : 0;
}

const UnlockConditionDetail* ProgressDetail::UnlockCondition() const {
    return UnlockContentAsset::Ins().FindCondition(unlockConditionId);
}

void ProgressDetail::SetUnlockCondition(const UnlockConditionDetail* condition) {
    // -1 stands for no condition.
    unlockConditionId = condition ? condition->id : -1;
}

QString ProgressDetail::UnlockConditionName() const {
    return UnlockCondition() ? UnlockCondition()->name : kNoCondition;
}

QString ProgressDetail::ToString() const {
    return QString("(%1,%2)").arg(statValue).arg(requireValue);
}

const ProgressDetail* StatProgressGroupDetail::FindByStatValue(int value) const {
    return FindBy(progresses, &ProgressDetail::statValue, value);
}

const ProgressDetail* StatProgressGroupDetail::FindByRequireValue(int value) const {
    // With steps requiring 0, 100 and 250 in that order, 120 finds the step at 100. A value below
    // every requirement finds none.
    return FindLast(progresses, [&](const auto& step) { return step.requireValue <= value; });
}

Range StatProgressGroupDetail::GetRange(int statValue) const {
    const ProgressDetail* current = FindByStatValue(statValue);
    if (!current)
        return {0, 0};
    // Searching for a greater requirement passes over steps that repeat the current one.
    const auto next = std::ranges::find_if(
        progresses, [&](const auto& step) { return step.requireValue > current->requireValue; });
    // With requirements 0, 100 and 250, the level at 100 gives 100 to 250 when a Passive track
    // accumulates, and 0 to 250 otherwise. The last level then ends at its own requirement.
    const int min = type == StatProgressType::Passive && accumulatable ? current->requireValue : 0;
    const int max = next == progresses.end() ? current->requireValue : next->requireValue;
    return {static_cast<float>(min), static_cast<float>(max)};
}

const StatProgressGroupDetail* StatProgressGroupDetail::LinkedGroup() const {
    // The linked track is the one whose own statId equals this track's progressId.
    return linkedProgress ? StatProgressAsset::Ins().FindGroupByStat(progressId) : nullptr;
}

std::vector<const ProgressDetail*>
StatProgressGroupDetail::FindLinkedProgresses(int statValue) const {
    const ProgressDetail* from = FindByStatValue(statValue);
    if (type != StatProgressType::Passive || !from || !LinkedGroup())
        return {};
    // The last step has no upper bound. Otherwise the span is half-open: from 100 to 200, linked
    // steps at 100 and 150 match, and the one at 200 belongs to the next level.
    const ProgressDetail* until = from == &progresses.back() ? nullptr : from + 1;
    return FindWhere(LinkedGroup()->progresses, [&](const ProgressDetail& step) {
        return step.requireValue >= from->requireValue &&
               (!until || step.requireValue < until->requireValue);
    });
}

void StatProgressGroupDetail::OnAfterDeserialize() {
    // The base call fills in a missing statId. The loop then overwrites any loaded groupId, which
    // ProgressDetail::Group relies on.
    StatGroup::OnAfterDeserialize();
    for (ProgressDetail& step : progresses)
        step.groupId = id;
}

std::vector<int> StatProgressAsset::StatIds() const {
    std::vector<int> ids;
    for (const StatProgressGroupDetail& group : groups)
        ids.push_back(group.statId);
    return ids;
}

const StatProgressGroupDetail* StatProgressAsset::FindGroup(int groupId) const {
    return FindById(groups, groupId);
}

const StatProgressGroupDetail* StatProgressAsset::FindGroupByStat(int statId) const {
    return FindBy(groups, &StatProgressGroupDetail::statId, statId);
}

const StatProgressGroupDetail* StatProgressAsset::FindGroupByProgress(int progressId) const {
    return FindBy(groups, &StatProgressGroupDetail::progressId, progressId);
}

Range StatProgressAsset::GetRange(int statId, int statValue) const {
    return GroupOf(statId).GetRange(statValue);
}

const ProgressDetail* StatProgressAsset::Find(int statId, int statValue) const {
    return GroupOf(statId).FindByStatValue(statValue);
}

const ProgressDetail* StatProgressAsset::FindByRequire(int statId, int requireValue) const {
    return GroupOf(statId).FindByRequireValue(requireValue);
}

StatProgressGroupDetail* StatProgressAsset::CreateGroup(const StatDefinition* stat) {
    if (!stat)
        return nullptr;
    // An existing track is returned unchanged and raises no event, which keeps one track per stat
    // here.
    if (auto* existing = FindBy(groups, &StatProgressGroupDetail::statId, stat->id))
        return existing;
    // A std::list keeps pointers to other tracks valid as tracks are added or deleted.
    StatProgressGroupDetail& made = groups.emplace_back(*stat);
    onGroupChanged();
    return &made;
}

void StatProgressAsset::DeleteGroup(const StatDefinition& stat) {
    if (groups.remove_if([&](const auto& group) { return group.statId == stat.id; }) > 0)
        onGroupChanged();
}

void StatProgressAsset::UpdateProgressType(const StatDefinition& stat) {
    // A track copies its type from the stat when made, so a later change to the stat reaches it
    // through this call. A stat without a track is ignored.
    if (auto* group = FindBy(groups, &StatProgressGroupDetail::statId, stat.id))
        group->SetType(stat.progressType);
}

const StatProgressGroupDetail& StatProgressAsset::GroupOf(int statId) const {
    const StatProgressGroupDetail* group = FindGroupByStat(statId);
    if (!group)
        throw Error("Group by stat id does not exists!");
    return *group;
}

} // namespace zemko
