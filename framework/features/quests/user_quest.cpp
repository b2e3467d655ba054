/*
 * Creates, renews and activates quest groups, and ties the record to its definitions in
 * QuestAsset. At login, UpdateLogin or UpdateNewDayLogin goes through the groups that refresh on
 * time, while ActiveNewGroups brings in groups by id. For a group that is new or due they reach
 * UpdateNewGroup, which drops the group's quests and draws others. A new deadline comes from a
 * coroutine, so a group is drawn and announced first and its deadline follows.
 */
#include "framework/features/quests/user_quest.h"

#include "framework/core/settings/global_config.h"
#include "framework/core/util/list_ext.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/data/records/user_data.h"

namespace zemko {

void UserQuest::OnLoad() {
    BaseUserDataGroup::OnLoad();
    // Quests read from the save were not made by CreateNew(), and still follow their stats.
    for (const auto& quest : datas.Values())
        WatchStat(quest);
    if (GlobalConfig::Ins().StoreRemoteData()) {
        onGroupActived.Add(this, &UserQuest::OnGroupActived);
        onGroupRefreshed.Add(this, &UserQuest::OnGroupRefreshed);
        onGroupUpdated.Add(this, &UserQuest::OnGroupUpdated);
        onGroupRemoved.Add(this, &UserQuest::OnGroupRemoved);
        onGroupActiveNewQuests.Add(this, &UserQuest::OnGroupActiveNewQuest);
        onQuestRemoved.Add(this, &UserQuest::OnQuestRemoved);
        onQuestUpdated.Add(this, &UserQuest::OnQuestUpdated);
    }
}

bool UserQuest::AutoCreateNewGroup(const QuestGroupDetail& detail) {
    // Groups that refresh on time are left to UpdateLogin, UpdateNewDayLogin and ActiveNewGroups,
    // which also see to their deadline.
    return detail.activeOnLoad && detail.refreshConfig.type != QuestRefeshType::OnTime;
}

bool UserQuest::CanCreateData(const QuestDetail& detail, QuestGroup& group) {
    // DoClaim puts a quest that is removed on claim into removedQuests, and this test keeps it
    // from being created again.
    return detail.activeOnLoad && !group.removedQuests.contains(detail.id);
}

QuestPtr UserQuest::CreateNew(const QuestDetail& detail) {
    auto quest = std::make_shared<Quest>(detail);
    WatchStat(quest);
    return quest;
}

QuestGroupPtr UserQuest::CreateNewGroup(const QuestGroupDetail& detail) {
    return std::make_shared<QuestGroup>(detail);
}

const QuestDetail* UserQuest::FindDetail(int detailId) const {
    return QuestAsset::Ins().Find(detailId);
}

std::vector<const QuestDetail*> UserQuest::FindDetailsByGroup(int groupId) const {
    return QuestAsset::Ins().FindByGroup(groupId);
}

const QuestGroupDetail* UserQuest::FindGroupDetail(int groupId) const {
    return QuestAsset::Ins().FindGroup(groupId);
}

const QuestGroupDetail* UserQuest::FindGroupDetail(const QuestDetail& detail) const {
    return FindGroupDetail(detail.groupId);
}

std::vector<const QuestGroupDetail*> UserQuest::GroupDetails() const {
    return QuestAsset::Ins().Groups();
}

void UserQuest::WatchStat(const QuestPtr& quest) {
    // Releasing first keeps a second call from leaving two subscriptions, and leaves a quest that
    // tracks no stat unwatched.
    quest->statWatch.ReleaseOwned();
    if (!quest->Detail() || !quest->TracksStat())
        return;
    // A shared pointer in the callback would keep a removed quest alive for as long as UserData
    // holds the callback. The weak one lets it expire, and the callback then does nothing.
    const std::weak_ptr<Quest> watched = quest;
    UserData::Ins().Subscribe(
        QString::number(quest->StatRequire().statId), Owner(&quest->statWatch),
        [watched](BaseUserData&) {
            if (const auto quest = watched.lock())
                Ins().UpdateQuestByStat(*quest);
        },
        true);
}

void UserQuest::CreateQuestsInGroup(QuestGroup& group) {
    const QuestGroupDetail& detail = *group.Detail();
    std::vector<const QuestDetail*> candidates = FindDetailsByGroup(group.Id());
    std::vector<const QuestDetail*> drawn;
    const bool refreshes = detail.refreshConfig.Enabled();
    // One random quest from each slot: with A and B in slot 1 and C in slot 2, the group gets A or
    // B, and C.
    if (refreshes && detail.type == QuestGroupType::Slot) {
        for (const auto& [slot, inSlot] : ListExt::ToListMap(candidates, &QuestDetail::slot))
            drawn.push_back(ListExt::Random(inSlot));
    } else if (refreshes && detail.refreshConfig.maxQuest > 0) {
        // Quests shown always leave the candidates, so they are not drawn twice. The limit does
        // not cut them: with maxQuest 3, two of them leave room for one random quest, while four
        // are all kept.
        for (const QuestDetail* always : ListExt::RemoveAll(
                 candidates, [](const QuestDetail* quest) { return quest->showAlways; }))
            drawn.push_back(always);
        while (std::ssize(drawn) < detail.refreshConfig.maxQuest && !candidates.empty())
            drawn.push_back(ListExt::PopRandom(candidates));
    } else {
        // CanCreateData is asked only here; the two random draws above do not look at activeOnLoad
        // or removedQuests.
        for (const QuestDetail* candidate : candidates) {
            if (CanCreateData(*candidate, group))
                drawn.push_back(candidate);
        }
    }
    for (const QuestDetail* quest : drawn)
        Add(CreateNew(*quest));
}

void UserQuest::UpdateNewGroup(QuestGroup& group) {
    const LayerDetail* layer = QuestAsset::Ins().GetActiveLayer();
    // Reset comes before the layer is set and before the draw, which can read removedQuests. The
    // old quests must go before new ones are added, since RemoveByGroup would take both.
    group.Reset();
    group.layerId = layer ? layer->id : -1;
    RemoveByGroup(group.Id());
    CreateQuestsInGroup(group);
}

void UserQuest::DirtyAndNotifyRefreshGroup(const QuestGroupPtr& group) {
    DirtyAndNotify({QString::number(group->Id()), RefreshScope(group->Id())});
    onGroupRefreshed(*group);
}

// Takes the pointer by value, so that the coroutine's own copy keeps the group alive while it
// waits. Observers are told at once of the new quests, and again when the deadline is known.
Task<> UserQuest::UpdateRefreshTimeAndNotify(QuestGroupPtr group) {
    DirtyAndNotifyRefreshGroup(group);
    co_await group->refreshTime.UpdateTime(UserData::UserId(),
                                           group->Detail()->refreshConfig.period);
    // The entry of a renewed group was written before its deadline moved.
    if (RemoteQuestGroup* entry = FindRemoteGroup(group->Id())) {
        entry->NextRefreshTime = group->refreshTime.LocalTime();
        RemoteData()->AddRequest(QString("QuestGroups.%1").arg(group->Id()), "NextRefreshTime",
                                 entry->NextRefreshTime);
    }
    DirtyAndNotify({QString::number(group->Id())});
}

Task<> UserQuest::RefreshGroupByTime(QuestGroupPtr group) {
    if (group->removed)
        co_return;
    const QDateTime due = co_await group->refreshTime.GetTime(UserData::UserId());
    if (due <= Clock::Ins().Now()) {
        UpdateNewGroup(*group);
        UpdateRefreshTimeAndNotify(group);
    } else {
        Notify({QString::number(group->Id())});
    }
}

QuestGroupPtr UserQuest::ActivateGroup(const QuestGroupDetail& detail) {
    const auto group = GetOrCreateGroup(detail);
    // Replaces whatever quests the group came with. The event follows, so that the mirror's new
    // entry holds the drawn quests.
    UpdateNewGroup(*group);
    onGroupActived(*group);
    return group;
}

void UserQuest::CollectLoginQuests(const QuestList& quests, QuestList& into) {
    for (const auto& quest : quests) {
        if (quest->ActionRequire().action.id == ActionDefinition::kLoginDay)
            into.push_back(quest);
    }
}

void UserQuest::UpdateLogin() {
    QuestList loginQuests;
    for (const QuestGroupDetail* detail : GroupDetails()) {
        if (detail->refreshConfig.type != QuestRefeshType::OnTime)
            continue;
        if (const auto group = FindGroup(detail->id)) {
            group->refreshTime.GetTime(UserData::UserId());
        } else if (detail->activeOnLoad) {
            const auto created = ActivateGroup(*detail);
            UpdateRefreshTimeAndNotify(created);
            CollectLoginQuests(FindByGroup(created->Id()), loginQuests);
        }
    }
    // The list is passed even when empty: DoAction then advances nothing, whereas without a list
    // it would count this login again for the open login quests of groups that existed before.
    DoAction(ActionDefinition::LoginDayAction(), 1, loginQuests);
}

Task<> UserQuest::UpdateNewDayLogin(std::function<void()> onCompleted) {
    for (const QuestGroupDetail* detail : GroupDetails()) {
        if (detail->refreshConfig.type != QuestRefeshType::OnTime)
            continue;
        if (!detail->activeOnLoad && !FindGroup(detail->id))
            continue;
        co_await RefreshGroupByTime(GetOrCreateGroup(*detail));
    }
    // Must hold a function, since calling an empty std::function throws.
    onCompleted();
}

Task<> UserQuest::ActiveNewGroups(QList<int> groupIds) {
    QuestList loginQuests;
    for (const int groupId : groupIds) {
        const QuestGroupDetail* detail = FindGroupDetail(groupId);
        if (!detail) {
            Log::Error(QString("Can not active quest group id %1 because group id not exists!")
                           .arg(groupId));
            continue;
        }
        if (FindGroup(groupId)) {
            Log::Error(QString("Can not active quest group id %1 because group already active!")
                           .arg(groupId));
            continue;
        }
        const auto group = ActivateGroup(*detail);
        if (group->IsRefreshOnTime())
            co_await RefreshGroupByTime(group);
        // Collected after the refresh, which may have replaced the quests that ActivateGroup drew.
        CollectLoginQuests(FindByGroup(groupId), loginQuests);
    }
    DoAction(ActionDefinition::LoginDayAction(), 1, loginQuests);
}

} // namespace zemko
