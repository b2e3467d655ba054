/*
 * Keeps achievement rows in step with the user's achievement record. A row observes the
 * achievement it is given and refills its texts, icon, bar and claim state when notified; a claim
 * goes to the record, whose notification brings the row up to date. The group view watches the
 * scope of its group and rebuilds its rows only when the list of achievements differs. Both stop
 * listening when disabled.
 */
#include "framework/features/quests/ui_achievement.h"

#include "framework/core/util/string_ext.h"

namespace zemko {

void UIAchievement::SetData(const AchievementPtr& data) {
    // The old achievement is left before the pointer changes, since it is the one to unsubscribe
    // through.
    if (achievement)
        achievement->Unsubcribe(this);
    achievement = data;
    // Subscribing notifies at once, which fills the fields for the new achievement.
    if (achievement)
        achievement->Subscibe(this);
}

void UIAchievement::OnEnable() {
    if (achievement)
        achievement->Subscibe(this);
}

void UIAchievement::OnDisable() {
    if (achievement)
        achievement->Unsubcribe(this);
}

void UIAchievement::OnNotify(IObservable&, const QStringList&) {
    if (!achievement || !achievement->Detail())
        return;
    const AchievementDetail& detail = *achievement->Detail();
    titleText = StringExt::ToLocalized(detail.name);
    descriptionText = StringExt::ToLocalized(detail.description);
    icon = detail.icon.Url();
    if (achievement->Claimed())
        claimedText = StringExt::ToLocalized("TXT_ACHIEVEMENT_CLAIMED");
    claimable = achievement->CanClaimNow();
    if (progress)
        progress->SetProgress(achievement->Progress(), detail.require.value, 0);
    if (rewardContainer)
        rewardContainer->SetData(detail.reward);
    emit changed();
}

void UIAchievement::Claim() {
    UserAchievement::Ins().Claim(achievement);
}

std::vector<UIAchievement*> UIAchievementGroup::UIAchievements() const {
    std::vector<UIAchievement*> found;
    for (const auto& row : rows.UIList) {
        if (row && row->isVisible())
            found.push_back(row);
    }
    return found;
}

void UIAchievementGroup::OnEnable() {
    UserAchievement& record = UserAchievement::Ins();
    if (groupId == -1 || !record.FindGroup(groupId))
        return;
    // A claim that removes an achievement takes its row away.
    record.Subscribe(
        QString::number(groupId), Owner(&watching), [this](BaseUserData&) { Show(); }, true);
}

void UIAchievementGroup::OnDisable() {
    watching.ReleaseOwned();
}

void UIAchievementGroup::Show() {
    UserAchievement& record = UserAchievement::Ins();
    const auto achievements = record.FindByGroup(groupId);
    // A stat change notifies the group's scope too. The rows refresh themselves, so an unchanged
    // list ends here.
    if (rows.List() == achievements)
        return;
    rows.destroyRedundant = true;
    rows.SetList(container, achievements);
    const AchievementGroupDetail* detail = AchievementAsset::Ins().FindGroup(groupId);
    titleText = detail ? StringExt::ToLocalized(detail->name) : QString();
    count = static_cast<int>(achievements.size());
    emit changed();
}

} // namespace zemko
