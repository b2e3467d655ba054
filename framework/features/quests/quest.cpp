/*
 * Works out a quest's target, progress and reward, and keeps the points and claimed thresholds of
 * its group. Definitions are looked up in QuestAsset by id, while notices go through UserQuest,
 * keyed by the quest's or group's id as text. AddProgress and UpdateProgress raise no notice
 * themselves; that is left to their caller.
 */
#include "framework/features/quests/quest.h"

#include "framework/data/definitions/layer_overrides.h"
#include "framework/features/quests/user_quest.h"

namespace zemko {

// Multiple actions take precedence over a stat, and a stat over the single action; statId -1 means
// no stat.
qint64 Quest::RequireValue() const {
    if (IsUseMultiRequires())
        return ActionRequires().count;
    if (StatRequire().statId != -1)
        return StatRequire().value;
    return ActionRequire().count;
}

float Quest::Ratio() const {
    const qint64 target = RequireValue();
    // 30 of 40 gives 0.75 and 50 of 40 gives 1.25, as nothing caps it here. A target of 0 counts
    // as reached.
    return target > 0 ? static_cast<float>(progress.value) / static_cast<float>(target) : 1.0F;
}

void Quest::SetClaimed(bool value) {
    claimed = value;
    Notify();
}

std::shared_ptr<QuestGroup> Quest::QuestGroup() const {
    // The weak pointer does not keep the group alive; once the group is gone, the lookup runs
    // again.
    if (auto group = _group.lock())
        return group;
    auto group = UserQuest::Ins().FindGroup(GroupId());
    _group = group;
    return group;
}

const RewardDetail* Quest::Reward() const {
    if (_reward)
        return _reward;
    // Without a group nothing is cached, so a later call tries again.
    const auto group = QuestGroup();
    if (group)
        _reward = &group->GetReward(*this);
    return _reward;
}

bool Quest::ContainsAction(int actionId) const {
    if (IsUseMultiRequires())
        return std::ranges::any_of(ActionRequires().actions, [&](const ActionDetail& action) {
            return action.id == actionId;
        });
    return ActionRequire().action.id == actionId;
}

bool Quest::Satisfies(const ActionData& action) const {
    return IsUseMultiRequires() ? ActionRequires().Satify(action) : ActionRequire().Satify(action);
}

void Quest::Subscibe(IObserver* observer) {
    UserQuest::Ins().Subscribe(observer, {QString::number(detailId)});
}

void Quest::Unsubcribe(IObserver* observer) {
    if (UserQuest* record = UserQuest::Existing())
        record->Unsubscribe(observer);
}

void Quest::Notify() {
    UserQuest::Ins().Notify({QString::number(detailId)});
}

void Quest::AddProgress(qint64 value) {
    progress.lastValue = progress.value;
    progress.value += value;
}

void Quest::UpdateProgress(qint64 value) {
    // An equal or lower value leaves lastValue alone too, so the last step stays as it was.
    if (progress.value >= value)
        return;
    progress.lastValue = progress.value;
    progress.value = value;
}

const QuestDetail* Quest::GetDetail() const {
    return QuestAsset::Ins().Find(detailId);
}

void QuestGroup::Notify() const {
    UserQuest::Ins().Notify({QString::number(id)});
}

void QuestGroup::DoClaim(int threshold) {
    if (pointClaimeds.contains(threshold))
        return;
    // Recorded before the notices, so observers already see the threshold as claimed.
    pointClaimeds.append(threshold);
    UserQuest& record = UserQuest::Ins();
    record.DirtyAndNotify({QString::number(id)});
    record.onGroupUpdated(*this);
}

const RewardDetail& QuestGroup::GetReward(const Quest& quest) const {
    const RewardDetail& own = quest.Detail()->reward;
    if (layerId == -1)
        return own;
    // A missing layer, or one without this quest, falls back to the quest's own reward.
    if (!groupLayer)
        groupLayer = QuestAsset::Ins().GetQuestGroupLayer(layerId, id);
    if (!groupLayer)
        return own;
    const QuestLayer* entry = FindBy(groupLayer->quests, &QuestLayer::questId, quest.DetailId());
    return entry ? entry->reward : own;
}

void QuestGroup::AddPoint(int value) {
    const int lastPoint = point;
    // Taking 15 from 10 points stops at 0, and the event reports 10 and 0.
    point = std::max(0, lastPoint + value);
    onPointUpdated(lastPoint, point);
}

void QuestGroup::Reset() {
    layerId = -1;
    // The cached layer belongs to the old layerId and must go with it.
    groupLayer = nullptr;
    completed = false;
    point = 0;
    pointClaimeds.clear();
}

const QuestGroupDetail* QuestGroup::GetDetail() const {
    return QuestAsset::Ins().FindGroup(id);
}

} // namespace zemko
