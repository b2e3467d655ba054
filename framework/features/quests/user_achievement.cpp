/*
 * Holds the claim logic of achievements and passes stat changes on to their observers. Progress is
 * read from the user's stats and not stored, so on load the record subscribes to each stat that a
 * definition requires and turns a change into the scopes of the achievements and groups concerned.
 * Claiming marks, grants, optionally removes, and then notifies. The remaining overrides let the
 * base record look up definitions and create entries from them.
 */
#include "framework/features/quests/user_achievement.h"

#include "framework/data/records/user_data.h"
#include "framework/data/rewards/reward_consumer.h"

namespace zemko {

qint64 Achievement::Progress() const {
    return UserData::Stat(Require().statId).AsInt();
}

void Achievement::SetClaimed(bool value) {
    claimed = value;
    Notify();
}

void Achievement::SetActive(bool value) {
    active = value;
    Notify();
}

void Achievement::Subscibe(IObserver* observer) {
    UserAchievement::Ins().Subscribe(observer, {QString::number(detailId)});
}

// Uses Existing, and leaves quietly when there is no record to unsubscribe from.
void Achievement::Unsubcribe(IObserver* observer) {
    if (UserAchievement* record = UserAchievement::Existing())
        record->Unsubscribe(observer);
}

void Achievement::Notify() {
    UserAchievement::Ins().Notify({QString::number(detailId)});
}

const AchievementDetail* Achievement::GetDetail() const {
    return AchievementAsset::Ins().Find(detailId);
}

const AchievementGroupDetail* AchievementGroup::GetDetail() const {
    return AchievementAsset::Ins().FindGroup(id);
}

bool UserAchievement::HaveAchievementReward(int groupId) {
    return std::ranges::any_of(FindByGroup(groupId), &Achievement::CanClaimNow);
}

void UserAchievement::Claim(const AchievementPtr& achievement) {
    if (!achievement || !achievement->Detail() || !achievement->CanClaimNow())
        return;
    const AchievementDetail& detail = *achievement->Detail();
    // Marked before the grant, so a claim set off by the reward or by an observer fails
    // CanClaimNow and cannot grant twice.
    achievement->SetClaimed(true);
    const ConsumedRewards* granted = RewardConsumer::ConsumeReward(detail.reward, 1);
    // A null result is passed to listeners as an empty set of rewards.
    onAchievementClaimed(*achievement, granted ? *granted : ConsumedRewards());
    if (detail.removeOnClaimed) {
        // Remembered by id, which CanCreateData checks so that the entry is not made again.
        removedIds.append(detail.id);
        Remove(achievement);
        onAchievementRemoved(*achievement);
    }
    achievement->Notify();
    // Sent after the removal, so a group view that rereads the list finds the entry gone.
    Notify({QString::number(detail.groupId)});
    dirty = true;
}

void UserAchievement::OnLoad() {
    BaseUserDataGroup::OnLoad();
    std::vector<int> statIds;
    // Collects each stat once, skipping -1: requirements on stats 4, 4, 7 and -1 give two
    // subscriptions, for 4 and 7.
    for (const AchievementDetail* detail : AchievementAsset::Ins().Achievements()) {
        if (detail->require.statId != -1 &&
            std::ranges::count(statIds, detail->require.statId) == 0)
            statIds.push_back(detail->require.statId);
    }
    for (const int statId : statIds)
        UserData::Ins().Subscribe(
            QString::number(statId), this, [this, statId](BaseUserData&) { OnStatChanged(statId); },
            false);
}

void UserAchievement::OnStatChanged(int statId) {
    QStringList scopes;
    // Achievements 11 and 12 of group 3 on the same stat give the scopes 11, 3, 12. The group is
    // added once, and all scopes go out in a single Notify.
    for (const auto& achievement : datas.Values()) {
        if (achievement->Require().statId != statId)
            continue;
        scopes << QString::number(achievement->DetailId());
        if (const QString group = QString::number(achievement->GroupId()); !scopes.contains(group))
            scopes << group;
    }
    if (!scopes.isEmpty())
        Notify(scopes);
}

bool UserAchievement::CanCreateData(const AchievementDetail& detail, AchievementGroup&) {
    return !removedIds.contains(detail.id);
}

AchievementPtr UserAchievement::CreateNew(const AchievementDetail& detail) {
    return std::make_shared<Achievement>(detail);
}

std::shared_ptr<AchievementGroup>
UserAchievement::CreateNewGroup(const AchievementGroupDetail& detail) {
    return std::make_shared<AchievementGroup>(detail);
}

const AchievementDetail* UserAchievement::FindDetail(int detailId) const {
    return AchievementAsset::Ins().Find(detailId);
}

std::vector<const AchievementDetail*> UserAchievement::FindDetailsByGroup(int groupId) const {
    return AchievementAsset::Ins().FindByGroup(groupId);
}

const AchievementGroupDetail* UserAchievement::FindGroupDetail(int groupId) const {
    return AchievementAsset::Ins().FindGroup(groupId);
}

const AchievementGroupDetail*
UserAchievement::FindGroupDetail(const AchievementDetail& detail) const {
    return FindGroupDetail(detail.groupId);
}

std::vector<const AchievementGroupDetail*> UserAchievement::GroupDetails() const {
    return AchievementAsset::Ins().Groups();
}

} // namespace zemko
