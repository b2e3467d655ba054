#pragma once

#include "framework/core/definitions/data_object.h"
#include "framework/core/observer.h"
#include "framework/data/definitions/achievement_asset.h"
#include "framework/data/definitions/consumed_rewards.h"
#include "framework/data/store/base_user_data_group.h"
#include "framework/data/store/user_record.h"

namespace zemko {

/// The user's state of one achievement: claimable while its stat is at its required value.
class Achievement : public DataObject<AchievementDetail> {
public:
    Achievement() = default;
    explicit Achievement(const AchievementDetail& detail) : DataObject(detail) {}

    bool CanClaim() const { return Progress() >= Require().value; }
    bool CanClaimNow() const { return CanClaim() && !claimed; }
    /// The value of its stat.
    qint64 Progress() const;
    const StatRequireDetail& Require() const { return Detail()->require; }
    int GroupId() const { return Detail()->groupId; }

    bool Claimed() const { return claimed; }
    void SetClaimed(bool value);
    bool Active() const { return active; }
    void SetActive(bool value);

    /// The observer is notified at once.
    void Subscibe(IObserver* observer);
    void Unsubcribe(IObserver* observer);
    void Notify();

private:
    const AchievementDetail* GetDetail() const override;

    bool active = true;
    bool hide = false;
    bool claimed = false;

    BOOST_DESCRIBE_CLASS(Achievement, (DataObject), (), (), (active, hide, claimed))
};

class AchievementGroup : public GroupObject<AchievementGroupDetail> {
public:
    AchievementGroup() = default;
    explicit AchievementGroup(const AchievementGroupDetail& detail) : GroupObject(detail) {}

private:
    const AchievementGroupDetail* GetDetail() const override;

    BOOST_DESCRIBE_CLASS(AchievementGroup, (GroupObject), (), (), ())
};

using AchievementPtr = std::shared_ptr<Achievement>;

/// The user's achievements by group, saved on the device only. An achievement that leaves the
/// record when claimed stays gone. Its scopes are the ids of achievements and of groups in
/// decimal; both are notified when a stat that they require changes.
class UserAchievement
    : public UserRecord<UserAchievement,
                        BaseUserDataGroup<Achievement, AchievementDetail, AchievementGroup,
                                          AchievementGroupDetail>> {
public:
    /// Throws for a group that the user does not have.
    bool HaveAchievementReward(int groupId);
    /// Grants its reward once.
    void Claim(const AchievementPtr& achievement);

    Event<const Achievement&> onAchievementAdded;
    Event<const Achievement&> onAchievementRemoved;
    Event<const Achievement&, const ConsumedRewards&> onAchievementClaimed;

private:
    void OnLoad() override;
    bool CanCreateData(const AchievementDetail& detail, AchievementGroup& group) override;
    AchievementPtr CreateNew(const AchievementDetail& detail) override;
    std::shared_ptr<AchievementGroup> CreateNewGroup(const AchievementGroupDetail& detail) override;
    const AchievementDetail* FindDetail(int detailId) const override;
    std::vector<const AchievementDetail*> FindDetailsByGroup(int groupId) const override;
    const AchievementGroupDetail* FindGroupDetail(int groupId) const override;
    const AchievementGroupDetail* FindGroupDetail(const AchievementDetail& detail) const override;
    std::vector<const AchievementGroupDetail*> GroupDetails() const override;

    void OnStatChanged(int statId);

    /// Claimed and taken out; the load makes them no more.
    QList<int> removedIds;

    BOOST_DESCRIBE_CLASS(UserAchievement, (BaseUserDataGroup), (), (), (removedIds))
};

} // namespace zemko
