/*
 * Moves quests forward and settles claims. DoAction adds progress for a game action, and
 * UpdateQuestByStat takes it over from a user stat. DoClaim marks a quest claimed, brings in
 * follow-up quests, pays points and reward, and asks UpdateGroupCompleted whether the group is
 * finished and has to be renewed or removed. An event is raised after the change it reports, since
 * the mirror reads its values from the objects handed over.
 */
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/user_data.h"
#include "framework/data/rewards/reward_consumer.h"
#include "framework/features/quests/user_quest.h"

namespace zemko {
namespace {

template <class T>
void AppendOnce(std::vector<T>& list, const T& element) {
    if (std::ranges::find(list, element) == list.end())
        list.push_back(element);
}

} // namespace

UserQuest::QuestList UserQuest::FindByAction(int actionId) const {
    QuestList found;
    for (const auto& quest : datas.Values()) {
        if (quest->ContainsAction(actionId))
            found.push_back(quest);
    }
    return found;
}

void UserQuest::DoAction(const ActionData& action, qint64 value,
                         const std::optional<QuestList>& quests) {
    UserQuest& record = Ins();
    // An empty list is not the same as none: it advances nothing, while no list selects by action.
    // Quests handed in are not filtered by Claimed().
    QuestList candidates = quests.value_or(QuestList());
    if (!quests) {
        for (const auto& quest : record.FindByAction(action.id)) {
            if (!quest->Claimed())
                candidates.push_back(quest);
        }
    }
    QuestList updated;
    std::vector<QuestGroupPtr> pointGroups;
    std::vector<int> touched;
    for (const auto& quest : candidates) {
        if (quest->Satisfies(action)) {
            quest->AddProgress(value);
            const auto group = quest->QuestGroup();
            if (group && group->Detail()->pointAutoClaimed && quest->Detail()->pointEnabled &&
                quest->CanClaimNow()) {
                quest->SetClaimed(true);
                group->AddPoint(quest->Detail()->point);
                AppendOnce(pointGroups, group);
            }
            quest->Notify();
            updated.push_back(quest);
            AppendOnce(touched, quest->GroupId());
        }
        record.dirty = true;
    }
    // Each group is named once, after all progress is in: quests in groups 4, 4 and 9 give the
    // scopes "4" and "9".
    QStringList scopes;
    for (const int groupId : touched)
        scopes << QString::number(groupId);
    record.Notify(scopes);
    for (const auto& group : pointGroups)
        record.onGroupUpdated(*group);
    if (!updated.empty())
        record.onQuestUpdated(updated);
}

void UserQuest::UpdateQuestByStat(Quest& quest) {
    const int value = UserData::Stat(quest.StatRequire().statId).AsInt();
    // Compared before UpdateProgress can change the progress. Further down, the quest notifies on
    // each call, but the group's scope only when the stat meets the requirement.
    if (value > quest.progress.value)
        dirty = true;
    quest.UpdateProgress(value);
    quest.Notify();
    if (quest.StatRequire().Satify(value))
        Notify({QString::number(quest.GroupId())});
}

void UserQuest::DoClaim(const QuestPtr& quest, int rewardMultiply) {
    if (!quest || !quest->Detail() || !quest->CanClaimNow())
        return;
    UserQuest& record = Ins();
    const auto group = record.FindGroup(quest->GroupId());
    if (!group)
        return;
    const QuestGroupDetail& groupDetail = *group->Detail();
    const QuestDetail& detail = *quest->Detail();
    const RewardDetail* reward = quest->Reward();

    // Claimed before the action goes out: should it come back to DoAction, this quest is no longer
    // among the candidates found by action.
    quest->SetClaimed(true);
    CoreHandler::DoAction(ActionDefinition::CompleteQuestAction(group->Id()), 1);
    QuestList newQuests;
    // Follow-ups are added before UpdateGroupCompleted counts. When the last open quest of a group
    // is claimed and brings a follow-up into it, the group stays open, because the new quest is
    // unclaimed.
    if (!detail.activeOnCompleteds.empty())
        newQuests = record.ActiveQuestInGroup(*group, detail.activeOnCompleteds);
    if (detail.removeOnClaimed) {
        group->removedQuests.append(detail.id);
        record.Remove(quest);
        record.Notify({RefreshScope(group->Id())});
    }
    record.onQuestUpdated({quest});
    // Points are added before UpdateGroupCompleted, whose onGroupUpdated writes them to the
    // mirror.
    if (groupDetail.pointEnabled)
        group->AddPoint(detail.point);
    // A multiplier of 0 claims without a reward, and so does a group that pays in points only.
    if (reward && rewardMultiply > 0 && !(groupDetail.pointEnabled && groupDetail.pointRewardOnly))
        RewardConsumer::ConsumeReward(*reward, rewardMultiply);
    if (record.UpdateGroupCompleted(group) && !groupDetail.activeOnCompleteds.empty())
        record.ActiveNewGroups(QList<int>(groupDetail.activeOnCompleteds.begin(),
                                          groupDetail.activeOnCompleteds.end()));
    record.dirty = true;
    // onGroupRemoved has already sent the emptied entry, and the events below would write into it
    // again.
    if (group->removed)
        return;
    if (!newQuests.empty())
        record.onGroupActiveNewQuests(*group, newQuests);
    if (groupDetail.pointEnabled || detail.removeOnClaimed)
        record.onGroupUpdated(*group);
    if (detail.removeOnClaimed)
        record.onQuestRemoved(*quest);
}

UserQuest::QuestList UserQuest::ActiveQuestInGroup(QuestGroup& group,
                                                   const std::vector<int>& questIds) {
    QuestList created;
    for (const int questId : questIds) {
        if (questId == -1)
            continue;
        const QuestDetail* detail = FindDetail(questId);
        if (!detail || !FindGroup(detail->groupId)) {
            Log::Error(QString("Can not active quest %1 in group %2: its group is not active")
                           .arg(questId)
                           .arg(group.Id()));
            continue;
        }
        const auto quest = CreateNew(*detail);
        Add(quest);
        created.push_back(quest);
    }
    if (!created.empty())
        Notify({RefreshScope(group.Id())});
    return created;
}

bool UserQuest::UpdateGroupCompleted(const QuestGroupPtr& group) {
    const QuestList& quests = FindByGroup(group->Id());
    // none_of is true for an empty list, so a group counts as completed once its last quest is
    // removed on claim.
    group->completed =
        std::ranges::none_of(quests, [](const QuestPtr& quest) { return !quest->Claimed(); });
    if (group->completed) {
        // Raised before the renewal below, because UpdateNewGroup resets the group.
        onGroupUpdated(*group);
        Notify({QString::number(group->Id())});
        if (group->IsRefreshOnCompleted()) {
            UpdateNewGroup(*group);
            DirtyAndNotifyRefreshGroup(group);
        } else if (group->RemoveOnCompleted()) {
            group->removed = true;
            group->pointClaimeds.clear();
            RemoveByGroup(group->Id());
            onGroupRemoved(*group);
        }
        dirty = true;
    }
    Notify({QString::number(group->Id())});
    return group->completed;
}

bool UserQuest::HaveReward(int groupId) {
    return std::ranges::any_of(FindByGroup(groupId),
                               [](const QuestPtr& quest) { return quest->CanClaimNow(); });
}

bool UserQuest::HavePointReward(int groupId) const {
    const auto group = FindGroup(groupId);
    if (!group || !group->Detail()->pointEnabled)
        return false;
    // With 50 points and rewards at 20, 40 and 60, the first two are within reach, and one that
    // CanClaim accepts is enough.
    return std::ranges::any_of(group->Detail()->pointRewards, [&](const PointReward& reward) {
        return reward.point <= group->Point() && group->CanClaim(reward.point);
    });
}

} // namespace zemko
