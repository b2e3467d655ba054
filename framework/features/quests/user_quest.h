#pragma once

#include "framework/data/remote/mirrored_record.h"
#include "framework/features/quests/quest.h"

namespace zemko {

/// The user's quests in their groups. Game actions and stats advance them, a claim grants their
/// rewards and points, and groups renew on time or on completion. Its scopes are the ids of quests
/// and groups in decimal, and "Refresh" with a group's id when a group's list of quests changes.
class UserQuest
    : public UserRecord<UserQuest, RemotableUserDataGroup<FirestoreUserData, Quest, QuestDetail,
                                                          QuestGroup, QuestGroupDetail>> {
public:
    using QuestList = std::vector<QuestPtr>;

    static QString RefreshScope(int groupId) { return "Refresh" + QString::number(groupId); }

    /// A login that is not a day's first: creates the timed groups that are missing.
    void UpdateLogin();
    /// Renews the timed groups that are due, one after another, then calls `onCompleted`.
    Task<> UpdateNewDayLogin(std::function<void()> onCompleted);
    /// Activates follow-up groups. An unknown or active one is logged and skipped.
    Task<> ActiveNewGroups(QList<int> groupIds);

    /// Adds progress to the quests that the action advances: those given, else every unclaimed
    /// one that counts that action.
    static void DoAction(const ActionData& action, qint64 value,
                         const std::optional<QuestList>& quests = std::nullopt);
    QuestList FindByAction(int actionId) const;
    /// Grants the quest's reward `rewardMultiply` times, and whatever the claim sets off.
    static void DoClaim(const QuestPtr& quest, int rewardMultiply = 1);
    /// These two throw for a group that the user does not have.
    bool HaveReward(int groupId);
    bool HavePointReward(int groupId) const;

    /// Renews the group's quests and tells nobody.
    void UpdateNewGroup(QuestGroup& group);
    void DirtyAndNotifyRefreshGroup(const QuestGroupPtr& group);

    Event<QuestGroup&> onGroupActived;
    Event<QuestGroup&> onGroupUpdated;
    Event<QuestGroup&> onGroupRemoved;
    Event<QuestGroup&> onGroupRefreshed;
    Event<QuestGroup&, const QuestList&> onGroupActiveNewQuests;
    Event<const Quest&> onQuestRemoved;
    Event<const QuestList&> onQuestUpdated;

private:
    void OnLoad() override;
    bool AutoCreateNewGroup(const QuestGroupDetail& detail) override;
    bool CanCreateData(const QuestDetail& detail, QuestGroup& group) override;
    bool ShouldUpdateGroup(QuestGroup& group) override { return !group.removed; }
    QuestPtr CreateNew(const QuestDetail& detail) override;
    QuestGroupPtr CreateNewGroup(const QuestGroupDetail& detail) override;
    void OnDataRemoved(Quest& quest) override { quest.statWatch.ReleaseOwned(); }
    const QuestDetail* FindDetail(int detailId) const override;
    std::vector<const QuestDetail*> FindDetailsByGroup(int groupId) const override;
    const QuestGroupDetail* FindGroupDetail(int groupId) const override;
    const QuestGroupDetail* FindGroupDetail(const QuestDetail& detail) const override;
    std::vector<const QuestGroupDetail*> GroupDetails() const override;

    void WatchStat(const QuestPtr& quest);
    void UpdateQuestByStat(Quest& quest);
    void CreateQuestsInGroup(QuestGroup& group);
    Task<> RefreshGroupByTime(QuestGroupPtr group);
    Task<> UpdateRefreshTimeAndNotify(QuestGroupPtr group);
    QuestGroupPtr ActivateGroup(const QuestGroupDetail& detail);
    static void CollectLoginQuests(const QuestList& quests, QuestList& into);
    bool UpdateGroupCompleted(const QuestGroupPtr& group);
    QuestList ActiveQuestInGroup(QuestGroup& group, const std::vector<int>& questIds);

    // The mirror in the cloud document.
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void OnGroupActived(QuestGroup& group) { CreateRemoteQuestGroup(group); }
    void OnGroupRefreshed(QuestGroup& group) { CreateRemoteQuestGroup(group); }
    void OnGroupUpdated(QuestGroup& group);
    void OnGroupRemoved(QuestGroup& group);
    void OnGroupActiveNewQuest(QuestGroup& group, const QuestList& quests);
    void OnQuestRemoved(const Quest& quest);
    void OnQuestUpdated(const QuestList& quests);
    void CreateRemoteQuestGroup(const QuestGroup& group);
    RemoteQuestGroup ToRemoteGroup(const QuestGroup& group);
    RemoteQuestGroup* FindRemoteGroup(int groupId) const;
    void MergeRemoteGroup(const RemoteQuestGroup& entry, QuestGroup& group);

    BOOST_DESCRIBE_CLASS(UserQuest, (BaseUserDataGroup), (), (), ())
};

} // namespace zemko
