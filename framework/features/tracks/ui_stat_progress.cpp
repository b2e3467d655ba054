/*
 * Shows reward tracks, whose steps come from StatProgressAsset, against the user's stats in
 * UserData and the claims in UserProgress. A scroller loads one track, sorts its steps and hands
 * their ids to a model; each row then resolves its track and step ids to a step and draws its
 * rewards and its part of the line. UIUserProgressor instead draws one bar for the current level
 * and animates level changes with a delayed second stage. Stat ids and track ids are both plain
 * ints, and -1 stands for none.
 */
#include "framework/features/tracks/ui_stat_progress.h"

#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_data.h"
#include "framework/features/tracks/user_progress.h"
#include "platform/engine/clock.h"
#include "platform/engine/scene/property.h"

namespace zemko {
namespace {

int StatValueOf(int statId) {
    return UserData::Stat(statId).AsInt();
}

/// What a track's views compare with its steps: the buffered stat when it has one.
int TrackValue(const StatProgressGroupDetail& track) {
    return StatValueOf(track.bufferedStatId != -1 ? track.bufferedStatId : track.statId);
}

bool IsReached(const StatProgressGroupDetail& track, const ProgressDetail& step, int value) {
    // A passive track's step is reached by the stat's level, any other by the amount required. The
    // two fields are not interchangeable.
    return track.type == StatProgressType::Passive ? value >= step.statValue
                                                   : value >= step.requireValue;
}

float Share(float value, float from, float length) {
    // A value of 25 on a piece from 20 with length 10 gives 0.5. A piece without length, as
    // between two steps with equal requirements, is either full or empty, which avoids a division
    // by zero.
    return length <= 0 ? (value >= from ? 1.0f : 0.0f)
                       : std::clamp((value - from) / length, 0.0f, 1.0f);
}

struct ShownSteps : Service<ShownSteps> {
    std::set<int> steps;
};

QString Localized(const QString& key) {
    return key.isEmpty() ? QString() : StringExt::ToLocalized(key);
}

} // namespace

void UIStatProgress::OnCreate() {
    if (reward)
        reward->onClaimClicked = [this] { DoClaimReward(); };
    if (premiumReward)
        premiumReward->onClaimClicked = [this] { DoClaimPremiumReward(); };
}

void UIStatProgress::OnEnable() {
    UserProgress::Ins().Subscribe(this, {QString::number(groupId)});
    // The line follows the stat between two steps too.
    if (const StatProgressGroupDetail* track = StatProgressAsset::Ins().FindGroup(groupId))
        UserData::Ins().Subscribe(
            this, {QString::number(track->statId), QString::number(track->progressId)});
}

void UIStatProgress::OnDisable() {
    if (UserProgress* record = UserProgress::Existing())
        record->Unsubscribe(this);
    if (UserData* profile = UserData::Existing())
        profile->Unsubscribe(this);
}

void UIStatProgress::SetGroupId(int id) {
    const StatProgressGroupDetail* track = StatProgressAsset::Ins().FindGroup(id);
    // The step is looked up with whatever stepId is set now. As SetStepId comes through here too,
    // the two properties can arrive in either order, and the later one completes the pair.
    SetData(id, track ? track->Find(stepId) : nullptr);
}

void UIStatProgress::SetStepId(int id) {
    stepId = id;
    SetGroupId(groupId);
}

void UIStatProgress::SetData(int trackId, const ProgressDetail* shown) {
    // Subscriptions are keyed by the track, so an active row must drop the old ones before groupId
    // changes and subscribe again after it. An inactive row only stores the id, and OnEnable
    // subscribes later.
    if (trackId != groupId && IsActive()) {
        OnDisable();
        groupId = trackId;
        OnEnable();
    }
    groupId = trackId;
    step = shown;
    UpdateUI();
}

StatProgressGroup* UIStatProgress::Group() const {
    return UserProgress::Ins().FindGroup(groupId);
}

void UIStatProgress::UpdateUI() {
    const StatProgressGroupDetail* track = StatProgressAsset::Ins().FindGroup(groupId);
    StatProgressGroup* group = Group();
    // Until the step, its track and the user's record are all found, the row keeps what it last
    // showed.
    if (!step || !track || !group)
        return;
    const int value = TrackValue(*track);
    reached = IsReached(*track, *step, value);
    nameText = StringExt::ToLocalized(step->displayName);
    requireValueText = QString::number(step->requireValue);
    SetUnlockContents(step->UnlockContents());
    const auto show = [&](UIBaseRewardNode* node, bool premium, bool paid) {
        if (!node)
            return;
        const bool waiting = group->CanClaimReward(*step, premium);
        node->SetReward(premium ? step->premiumReward : step->reward);
        node->SetUnlocked(paid && reached);
        node->SetCanClaim(reached && waiting);
        // Claimed is derived: the step is reached, this side is paid for, and nothing waits any
        // more. The free side passes true for paid.
        node->SetClaimed(paid && reached && !waiting);
    };
    show(reward, false, true);
    show(premiumReward, true, group->PaidPremium());
    // Requirements are measured against the stat itself on an active track, but against the
    // separate progress stat otherwise, so the line may use another value than `reached` does.
    UpdateLine(*track,
               track->type == StatProgressType::Active ? value : StatValueOf(track->progressId));
    emit changed();
}

void UIStatProgress::UpdateLine(const StatProgressGroupDetail& track, int value) {
    std::vector<const ProgressDetail*> sorted;
    for (const ProgressDetail& each : track.progresses)
        sorted.push_back(&each);
    // Stable, so steps with equal requirements keep their table order, the same order that the
    // scroller gives its rows.
    std::ranges::stable_sort(sorted, {}, &ProgressDetail::requireValue);
    // Compares addresses, so `step` must point into this same track's progresses.
    const auto at = std::ranges::find(sorted, step);
    first = at == sorted.begin();
    last = at == sorted.end() || std::next(at) == sorted.end();
    const float require = static_cast<float>(step->requireValue);
    // Each row draws half the gap to either neighbour, so adjacent rows meet midway. For steps at
    // 10, 20 and 40, the row at 20 covers 15 to 20 before its node and 20 to 30 after it. A value
    // of 25 fills the first piece fully and the second by half.
    const float before =
        first ? 0 : (require - static_cast<float>((*std::prev(at))->requireValue)) / 2;
    const float after =
        last ? 0 : (static_cast<float>((*std::next(at))->requireValue) - require) / 2;
    fillBefore = first ? 0 : Share(static_cast<float>(value), require - before, before);
    fillAfter = last ? 0 : Share(static_cast<float>(value), require, after);
}

void UIStatProgress::SetUnlockContents(std::vector<const UnlockContentDetail*> contents) {
    if (unlockContents)
        unlockContents->SetData(std::move(contents));
}

void UIStatProgress::DoClaimReward() {
    UserProgress::Ins().ClaimReward(groupId, step, false);
    UpdateUI();
}

void UIStatProgress::DoClaimPremiumReward() {
    UserProgress::Ins().ClaimReward(groupId, step, true);
    UpdateUI();
}

int ProgressStepModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(steps.size());
}

QVariant ProgressStepModel::data(const QModelIndex& index, int role) const {
    return role == StepRole ? QVariant(steps.at(index.row())) : QVariant();
}

void ProgressStepModel::SetSteps(std::vector<int> ids) {
    // The reset tells attached views to drop their old rows, so the ids may only be replaced
    // between the two calls.
    beginResetModel();
    steps = std::move(ids);
    endResetModel();
}

void UIUserProgressorScroller::UpdateProgresses() {
    // The track is set once. When the lookup fails it stays null, so a later call tries again.
    if (groupDetail)
        return;
    if (stat == -1)
        throw Error("Stat == -1");
    // Here `stat` is used as a track's id, whereas UIUserProgressor looks its track up by the
    // stat.
    groupDetail = StatProgressAsset::Ins().FindGroup(stat);
    if (!groupDetail)
        throw Error(StringExt::Format("No reward track has id {0}", stat));
    // A linked track replaces the one asked for, so the rows, groupId and the current value all
    // come from the linked one.
    if (const StatProgressGroupDetail* linked = groupDetail->LinkedGroup())
        groupDetail = linked;
    std::vector<const ProgressDetail*> sorted;
    for (const ProgressDetail& step : groupDetail->progresses)
        sorted.push_back(&step);
    std::ranges::stable_sort(sorted, {}, &ProgressDetail::requireValue);
    std::vector<int> ids;
    for (const ProgressDetail* step : sorted)
        ids.push_back(step->id);
    groupId = groupDetail->id;
    model.SetSteps(std::move(ids));
    emit loaded();
}

void UIUserProgressorScroller::OnFirstFrame() {
    // UpdateProgresses throws for an id without a track. ReadCurrent must come after it, as it
    // uses groupDetail unchecked.
    Guarded([this] {
        UpdateProgresses();
        ReadCurrent();
        emit focusRequested(0);
    });
}

void UIUserProgressorScroller::OnEnable() {
    // The track is not loaded before the first frame, which then does this same work itself. Later
    // activations read the value and focus here.
    if (!groupDetail)
        return;
    ReadCurrent();
    emit focusRequested(0);
}

void UIUserProgressorScroller::OnScrolled() {
    if (groupDetail)
        ReadCurrent();
}

void UIUserProgressorScroller::ReadCurrent() {
    currentValue = StatValueOf(groupDetail->statId);
    std::vector<int> thresholds;
    for (const ProgressDetail& step : groupDetail->progresses)
        thresholds.push_back(step.requireValue);
    std::ranges::sort(thresholds);
    // Finds the last step reached. With thresholds 10, 20 and 40, a value of 25 or exactly 20
    // gives row 1. A value of 5 would give -1 and is held at row 0, as is a track without steps.
    const auto reached = std::ranges::upper_bound(thresholds, currentValue);
    focusIndex = std::max(0, static_cast<int>(reached - thresholds.begin()) - 1);
    emit currentChanged();
}

bool UIUserProgressorOSA::FirstShow(int stepId) {
    return ShownSteps::Ins().steps.insert(stepId).second;
}

int UIUserProgressor::Value(int statId) const {
    return StatValueOf(statId);
}

void UIUserProgressor::SetRange(UIProgress* bar, Range range, int value, bool instantly) {
    if (!bar)
        return;
    // Remembered for later moves within the same level, which pass this range back in.
    shownRange = range;
    // The bar counts from the range's start: in a range from 100, a value of 130 shows as 30, and
    // one below 100 as 0. Subtracting in 64 bits keeps the int from overflowing.
    bar->SetProgress(std::max<qint64>(0, value - static_cast<qint64>(range.min)),
                     static_cast<qint64>(range.Length()), instantly ? 0 : duration);
}

void UIUserProgressor::OnFirstFrame() {
    if (stat == -1)
        return;
    lastValue = Value(stat);
    progressGroup = StatProgressAsset::Ins().FindGroupByStat(stat);
    if (!progressGroup || !progressor)
        return;
    const Range range = progressGroup->GetRange(lastValue);
    SetRange(progressor, range, Value(progressGroup->progressId), true);
    // Active tracks buffer the stat itself, others the progress stat. The buffer is used only if
    // the track has such a stat and a second bar is assigned.
    bufferStat = progressGroup->type == StatProgressType::Active
                     ? progressGroup->bufferedStatId
                     : progressGroup->bufferedProgressId;
    useBuffer = bufferStat != -1 && bufferProgressor;
    if (useBuffer)
        SetRange(bufferProgressor, range, Value(bufferStat), true);
    SetTargetText(QString::number(lastValue));
    // Without autoUpdate, OnNotify does nothing, so this single pass fills in the lines and the
    // reward.
    if (!autoUpdate)
        UpdateProgress();
    UserData::Ins().Subscribe(
        this, {QString::number(progressGroup->statId), QString::number(progressGroup->progressId)});
}

void UIUserProgressor::OnNotify(IObservable&, const QStringList&) {
    if (autoUpdate)
        UpdateProgress();
}

void UIUserProgressor::UpdateProgress() {
    if (!progressGroup)
        return;
    // Only a track that accumulates has a level bar; any track has a next reward.
    if (progressGroup->accumulatable)
        UpdateAccumulatedProgress();
    UpdateReward();
}

void UIUserProgressor::UpdateAccumulatedProgress() {
    const int level = Value(progressGroup->statId);
    const int progress = Value(progressGroup->progressId);
    // A level that no step has leaves the bar as it is.
    if (!progressGroup->FindByStatValue(level))
        return;
    if (level == lastValue) {
        SetRange(progressor, shownRange, progress);
        UpdateLines();
        if (useBuffer)
            SetRange(bufferProgressor, shownRange, Value(bufferStat));
        return;
    }
    const bool rose = level > lastValue;
    // First stage of a level change: the bar runs to the end of the old range, full on a rise and
    // empty on a fall. Several levels at once still make one run, straight into the newest level.
    SetRange(progressor, shownRange, static_cast<int>(rose ? shownRange.max : shownRange.min));
    // Set before the wait, because ApplyLevel takes its range and text from it, and so that
    // another notification for the same level does not start a second change.
    lastValue = level;
    Clock::Ins().After(this, duration, TimeBase::Real,
                       [this, rose, progress] { ApplyLevel(rose, progress); });
}

void UIUserProgressor::ApplyLevel(bool rose, int progress) {
    const Range range = progressGroup->GetRange(lastValue);
    // Second stage: the bar jumps to the opposite end of the new range, then moves to the
    // progress. Without the jump, a rise would slide back from full.
    SetRange(progressor, range, static_cast<int>(rose ? range.min : range.max), true);
    SetRange(progressor, range, progress);
    SetTargetText(QString::number(lastValue));
    UpdateLines();
    if (useBuffer)
        SetRange(bufferProgressor, range, Value(bufferStat));
}

void UIUserProgressor::UpdateReward() {
    if (!rewards)
        return;
    const ProgressDetail* next = nullptr;
    // Takes the first match in the order given, without sorting, so the result depends on the
    // order of the steps. The test is strict: with requirements 10, 20 and 40, a value of 20 finds
    // 40.
    const auto firstAbove = [](const auto& candidates, auto field, int value) {
        const ProgressDetail* found = nullptr;
        for (const ProgressDetail* step : candidates) {
            if (step->*field > value) {
                found = step;
                break;
            }
        }
        return found;
    };
    std::vector<const ProgressDetail*> own;
    for (const ProgressDetail& step : progressGroup->progresses)
        own.push_back(&step);
    if (progressGroup->type == StatProgressType::Active) {
        next = firstAbove(own, &ProgressDetail::requireValue, Value(progressGroup->statId));
    } else {
        // With a linked track, only the steps inside the current level can be next.
        const auto candidates =
            progressGroup->linkedProgress ? progressGroup->FindLinkedProgresses(lastValue) : own;
        next =
            progressGroup->accumulatable
                ? firstAbove(candidates, &ProgressDetail::requireValue,
                             Value(useBuffer ? bufferStat : progressGroup->progressId))
                : firstAbove(candidates, &ProgressDetail::statValue, Value(progressGroup->statId));
    }
    // Past the last step nothing is found, and the previous reward stays on show.
    if (next)
        rewards->SetData(next->reward);
}

void UIUserProgressor::UpdateLines() {
    const std::vector<const ProgressDetail*> window =
        progressGroup->FindLinkedProgresses(lastValue);
    const int value = Value(useBuffer ? bufferStat : progressGroup->progressId);
    const int count = static_cast<int>(window.size());
    // A level that no step has leaves the markers as they are.
    if (count == 0 && !progressGroup->FindByStatValue(lastValue))
        return;
    lines.clear();
    cursor = 1;
    bool cursorSet = false;
    for (int index = 0; index < count; ++index) {
        // Steps are spaced evenly by position, not by requirement. Four steps put lines at 0.25,
        // 0.5 and 0.75, with none at the bar's start. If they require 10, 20, 30 and 40, a value
        // of 25 puts the cursor at 0.5, the step that needs 30.
        const double at = static_cast<double>(index) / count;
        if (index > 0)
            lines.append(at);
        if (!cursorSet && window[index]->requireValue > value) {
            cursorSet = true;
            if (index > 0)
                cursor = at;
        }
    }
    hasLines = count > 1;
    emit changed();
}

void UIUserProgressor::SetTargetText(const QString& text) {
    targetText = Localized(prefix) + text + Localized(suffix);
    emit changed();
}

void UIUserStat::OnEnable() {
    // Without a stat there is nothing to watch, so the text stays unset until UpdateText is called
    // from elsewhere.
    if (stat != -1)
        UserData::Ins().Subscribe(this, {QString::number(stat)});
}

void UIUserStat::OnDisable() {
    if (UserData* profile = UserData::Existing())
        profile->Unsubscribe(this);
}

void UIUserStat::OnNotify(IObservable&, const QStringList&) {
    UpdateText(UserData::Stat(stat).ToString());
}

void UIUserStat::UpdateText(const QString& value) {
    SetProperty(this, text, Localized(prefix) + value + Localized(suffix),
                &UIUserStat::textChanged);
}

} // namespace zemko
