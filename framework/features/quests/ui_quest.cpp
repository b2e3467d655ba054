/*
 * Drives the quest views: a row per quest, a bar of point thresholds, and the group view that ties
 * them together. The group view builds rows when its group refreshes, and sorts them and updates
 * the bar when the group changes. A claim runs from the row to the group view, which remembers the
 * row, and then to the quest record. When the group's points rise after that, the remembered row
 * is where the flying points start.
 */
#include "framework/features/quests/ui_quest.h"

#include "framework/core/util/string_ext.h"
#include "framework/data/hub/navigation_handler.h"
#include "framework/data/rewards/reward_consumer.h"
#include "framework/features/quests/user_quest.h"
#include "platform/engine/scene/property.h"

namespace zemko {
namespace {

// Claimable rows first, then those under way, then the claimed ones.
int StatusRank(const Quest& quest) {
    // Tested first, so a claimed quest ranks 2 whatever CanClaim says.
    if (quest.Claimed())
        return 2;
    return quest.CanClaim() ? 0 : 1;
}

} // namespace

void UIQuest::SetData(const QuestPtr& data) {
    if (quest)
        quest->Unsubcribe(this);
    quest = data;
    if (quest)
        quest->Subscibe(this);
}

void UIQuest::OnEnable() {
    // A set questId wins over a quest given by SetData, and is looked up again on each enable.
    // With -1 the given quest stays.
    if (questId != -1)
        quest = UserQuest::Ins().Find(questId);
    if (quest)
        quest->Subscibe(this);
}

void UIQuest::OnDisable() {
    if (quest)
        quest->Unsubcribe(this);
}

void UIQuest::OnNotify(IObservable&, const QStringList&) {
    if (quest && quest->Detail())
        UpdateUI();
}

void UIQuest::UpdateUI() {
    // Reads the quest and its definition unchecked; OnNotify has tested both, and another caller
    // must do the same.
    const QuestDetail& detail = *quest->Detail();
    nameText = StringExt::ToLocalized(detail.displayName);
    descriptionText = StringExt::ToLocalized(detail.description);
    icon = detail.icon.Url();
    pointText = detail.pointEnabled ? QString::number(detail.point) : QString();
    claimable = quest->CanClaim();
    claimed = quest->Claimed();
    // Each flag can only hide the button. With both on, it shows just for a quest that is
    // claimable and not yet claimed.
    claimVisible =
        !(hideClaimButtonWhenInProgress && !claimable) && !(claimed && hideClaimButtonWhenClaimed);
    navigable = detail.isNavigation;
    // Once the quest can be claimed there is no need to go where it is done.
    navigationEnabled = navigable && !claimable;
    if (progress)
        // A quest may count on past its target: the text says so, and the bar stops full.
        progress->SetProgress(quest->Progress().value, quest->RequireValue(), 0.25F);
    if (rewardsContainer) {
        if (const RewardDetail* reward = quest->Reward())
            rewardsContainer->SetData(*reward);
    }
    emit changed();
}

void UIQuest::DoClaim() {
    if (!quest || !quest->CanClaimNow())
        return;
    // The row may be given another quest by what the claim sets off.
    const QuestPtr claiming = quest;
    // Runs before the grant, so the group view knows the row by the time the claim changes the
    // points.
    if (onQuestClaimed)
        onQuestClaimed(*this);
    // When off, nothing is granted here, and the claim is left to the callback.
    if (AutoConsumeReward)
        UserQuest::DoClaim(claiming, 1);
}

void UIQuest::DoNavigation() {
    if (quest && quest->Detail()->isNavigation)
        NavigationHandler::Ins().DoNavigate(quest->Detail()->navigationId);
}

void UIQuestPointReward::SetData(const PointReward& data) {
    reward = data;
    pointText = QString::number(reward.point);
    if (rewardView)
        rewardView->SetData(reward.reward);
    emit changed();
}

void UIQuestPointReward::SetUnlocked(bool value) {
    SetProperty(this, unlocked, value, &UIQuestPointReward::changed);
}

void UIQuestPointReward::SetCanClaim(bool value) {
    SetProperty(this, canClaimed, value, &UIQuestPointReward::changed);
}

void UIQuestPointReward::ClaimReward() {
    if (!unlocked || !canClaimed)
        return;
    if (onClaimed)
        onClaimed(*this);
    if (OnClaimRewardHandle)
        OnClaimRewardHandle(*this);
}

void UIQuestPointReward::OnClick() {
    if (OnCheckClaimRewardHandle)
        OnCheckClaimRewardHandle(*this);
}

void UIQuestPointProgress::SetQuestGroup(const QuestGroupPtr& newGroup) {
    // Keeps the last group and markers. The test for empty also matters below, as the maximum of
    // an empty range is undefined.
    if (!newGroup || newGroup->Detail()->pointRewards.empty())
        return;
    group = newGroup;
    const auto& rewards = group->Detail()->pointRewards;
    MaxRequired = std::ranges::max(rewards, {}, &PointReward::point).point;
    listContainer.SetList(rewardContainer, rewards, [this](UIQuestPointReward* marker) {
        // The cast avoids integer division: thresholds 20, 50 and 100 give shares 0.2, 0.5 and 1.
        marker->SetShare(qreal(marker->Reward().point) / MaxRequired);
        marker->onClaimed = [this](UIQuestPointReward& claimed) { OnRewardClicked(claimed); };
    });
    emit changed();
}

void UIQuestPointProgress::SetValue(int point) {
    // Uses MaxRequired, so SetQuestGroup must come first. With 120 points and a maximum of 100,
    // the text reads 120/100 while the bar stops at 1.
    SetProperty(this, progressText, QString("%1/%2").arg(point).arg(MaxRequired),
                &UIQuestPointProgress::changed);
    if (progressor && MaxRequired > 0)
        progressor->SetPercent(std::min(1.0F, float(point) / float(MaxRequired)),
                               progressor->isVisible() ? 0.3F : 0);
    for (const auto& marker : listContainer.UIList) {
        if (!marker)
            continue;
        marker->SetUnlocked(point >= marker->Reward().point);
        marker->SetCanClaim(group && group->CanClaim(marker->Reward().point));
    }
}

void UIQuestPointProgress::OnRewardClicked(UIQuestPointReward& marker) {
    // DoClaimReward tests this again because it is public and can be called without passing here.
    if (group && group->CanClaim(marker.Reward().point))
        DoClaimReward(marker, 1);
}

void UIQuestPointProgress::DoClaimReward(UIQuestPointReward& marker, int multiply) {
    const int threshold = marker.Reward().point;
    if (!group || group->Point() < threshold || !group->CanClaim(threshold))
        return;
    RewardConsumer::ConsumeReward(marker.Reward().reward, multiply);
    group->DoClaim(threshold);
    marker.SetCanClaim(false);
}

std::vector<UIQuest*> UIQuestGroup::Rows() const {
    std::vector<UIQuest*> rows;
    for (const auto& row : listContainer.UIList) {
        if (row && row->isVisible())
            rows.push_back(row);
    }
    return rows;
}

void UIQuestGroup::OnEnable() {
    if (groupId == -1)
        return;
    group = UserQuest::Ins().FindGroup(groupId);
    SetProperty(this, active, group != nullptr, &UIQuestGroup::activeChanged);
    // A group that the user does not have shows nothing, until a claim activates it.
    if (!group) {
        // Held by `watching`, so disabling the view also ends the wait.
        UserQuest::Ins().onGroupActived.Add(Owner(&watching), [this](zemko::QuestGroup& activated) {
            if (activated.Id() != groupId)
                return;
            // Comes before OnEnable, which adds the group's handlers under the same owner; a later
            // release would drop those too.
            watching.ReleaseOwned();
            OnEnable();
        });
        return;
    }
    // The point handler is added for this view and not under `watching`, so OnDisable leaves it.
    // Clearing first keeps a second enable from adding to it.
    group->onPointUpdated.Clear();
    group->onPointUpdated.Add(this, &UIQuestGroup::OnPointUpdated);
    const Owner owner = &watching;
    UserQuest& record = UserQuest::Ins();
    // The refresh handler is added first, as it builds the rows that OnGroupUpdated sorts.
    record.Subscribe(
        UserQuest::RefreshScope(groupId), owner, [this](BaseUserData&) { OnGroupRefeshed(); },
        true);
    record.Subscribe(
        QString::number(groupId), owner, [this](BaseUserData&) { OnGroupUpdated(); }, true);
}

void UIQuestGroup::OnDisable() {
    watching.ReleaseOwned();
}

void UIQuestGroup::OnGroupRefeshed() {
    if (!questContainer)
        return;
    listContainer.destroyRedundant = destroyRedundant;
    listContainer.SetList(
        questContainer, UserQuest::Ins().FindByGroup(groupId), [this](UIQuest* row) {
            // Handed over for each row here, since a row does not know its group view.
            row->AutoConsumeReward = autoConsumeReward;
            row->onQuestClaimed = [this](UIQuest& claimed) { OnQuestClaimed(claimed); };
        });
    if (refeshTimeText) {
        refeshTimeText->setVisible(group->IsRefreshOnTime());
        refeshTimeText->StartWithDuration(static_cast<float>(group->LastSeconds()));
    }
    // The list has just been filled in the record's order, so the rows need sorting again.
    if (statusSorting)
        OnGroupUpdated();
}

void UIQuestGroup::OnGroupUpdated() {
    if (pointProgress) {
        pointProgress->SetQuestGroup(group);
        pointProgress->SetValue(group->Point());
    }
    if (!statusSorting)
        return;
    std::vector<UIQuest*> rows = Rows();
    // Rows without a quest must go first, as both sorts read through Quest().
    std::erase_if(rows, [](UIQuest* row) { return !row->Quest(); });
    // Sorts by the lesser key first; the second sort is stable and keeps this order within a rank.
    // Rows under way at 0.2 and 0.8, one claimable and one claimed, end as claimable, 0.8, 0.2,
    // claimed.
    std::ranges::stable_sort(rows, std::greater(),
                             [](UIQuest* row) { return row->Quest()->Ratio(); });
    std::ranges::stable_sort(rows, {}, [](UIQuest* row) { return StatusRank(*row->Quest()); });
    // Restacks the items as siblings, each after the one before. Starting at 1 makes a list of no
    // rows or one row a no-op.
    for (std::size_t index = 1; index < rows.size(); ++index)
        rows[index]->stackAfter(rows[index - 1]);
}

void UIQuestGroup::OnQuestClaimed(UIQuest& row) {
    if (onQuestClaimed)
        onQuestClaimed(row);
    // A QPointer, so it turns null if the row is destroyed before the points change.
    questClaimed = &row;
}

void UIQuestGroup::OnPointUpdated(int lastPoint, int currentPoint) {
    const int gain = currentPoint - lastPoint;
    // A drop in points, as well as a missing bar, image or starting row, sends nothing.
    if (gain <= 0 || !pointProgress || !pointImage || !questClaimed ||
        !questClaimed->PointRewardText())
        return;
    QQuickItem* from = questClaimed->PointRewardText();
    const QPointF start = from->mapToItem(this, QPointF(from->width() / 2, from->height() / 2));
    const QPointF target =
        pointImage->mapToItem(this, QPointF(pointImage->width() / 2, pointImage->height() / 2));
    // One signal per point: going from 30 to 33 emits three, with delays 0, 0.1 and 0.2.
    for (int point = 0; point < gain; ++point)
        emit pointFlown(start, target, 0.1 * point);
}

} // namespace zemko
