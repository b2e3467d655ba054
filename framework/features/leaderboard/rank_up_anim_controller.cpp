/*
 * Plays the climb of the user's own leaderboard row from an earlier rank to the present one. The
 * list raises OnReady at its first frame and on later enables; OnScrollReady answers by loading
 * the last rank, the own score and a page of rows, then either hides the panel or stores the climb
 * in RankUpAnimationCallback. That callback runs at once, or on PlayRankUpAnimation when
 * `manualPlay` is set. A climb that fits the visible rows shifts them, a longer one scrolls the
 * list. Each load takes a new number from `runs`, and delayed work gives up when its number is no
 * longer current.
 */
#include "framework/features/leaderboard/rank_up_anim_controller.h"

#include "framework/core/util/string_ext.h"
#include "platform/engine/tween.h"

#include <cmath>

namespace zemko {

// The list.

void UILeaderboardRankUpOSA::OnFirstFrame() {
    initialized = true;
    emit stateChanged();
    OnReady();
}

void UILeaderboardRankUpOSA::OnEnable() {
    // An enable that comes before the first frame raises nothing, since OnFirstFrame raises
    // OnReady itself; otherwise the load would start twice.
    if (initialized)
        OnReady();
}

void UILeaderboardRankUpOSA::SetScores(std::vector<LeaderboardScore> rows) {
    data.ResetItems(std::move(rows));
}

void UILeaderboardRankUpOSA::UpdateViewsHolder(LeaderboardViewHolder& holder) {
    const int index = holder.ItemIndex();
    // -1 marks an unused index, so with both at -1 every row is filled as usual.
    if ((HideIndex1 != -1 && index == HideIndex1) || (HideIndex2 != -1 && index == HideIndex2))
        holder.SetEmpty();
    else
        LeaderboardListView::UpdateViewsHolder(holder);
}

void UILeaderboardRankUpOSA::SetDragEnable(bool value) {
    dragEnabled = value;
    emit layoutChanged();
}

void UILeaderboardRankUpOSA::SetScrollEnable(bool value) {
    scrollEnabled = value;
    emit layoutChanged();
}

void UILeaderboardRankUpOSA::SetListHeight(qreal value) {
    listHeight = value;
    emit layoutChanged();
}

void UILeaderboardRankUpOSA::SetScrollPosition(qreal value) {
    scrollPosition = value;
    emit layoutChanged();
}

// The panel.

void RankUpAnimController::OnCreate() {
    if (!rankUpOSA)
        return;
    rankUpOSA->SetBoard(leaderboardId, static_cast<int>(timeSpan));
    rankUpOSA->setVisible(false);
    // Here rather than at the first frame, which the list may reach first.
    rankUpOSA->OnReady.Add(this, &RankUpAnimController::OnScrollReady);
}

void RankUpAnimController::OnFirstFrame() {
    if (!rankUpOSA)
        return;
    rankUpOSA->SetDragEnable(false);
    rankUpOSA->setVisible(true);
}

void RankUpAnimController::OnEnable() {
    // AnimateShift switches scrolling off, so the next showing has to switch it on again.
    if (rankUpOSA)
        rankUpOSA->SetScrollEnable(true);
    myScoreShown = false;
    myScoreY = 0;
    emit myScoreChanged();
}

// Raises both notices even though nothing will play, so that listeners waiting for the load can go
// on. HaveRankUp is cleared first because readyDone is its change signal.
void RankUpAnimController::HideWithoutClimb() {
    HaveRankUp = false;
    setVisible(false);
    emit readyDone();
    OnReadyDone();
}

Task<> RankUpAnimController::OnScrollReady() {
    // The fields below are shared between loads. An older load that resumes after a wait finds
    // `runs` moved on and returns instead of carrying on with them.
    const int run = ++runs;
    HaveRankUp = false;
    // Drops a climb prepared by an earlier load, which PlayRankUpAnimation could otherwise still
    // start with the new load's data.
    RankUpAnimationCallback = nullptr;
    rankUpOSA->HideIndex1 = rankUpOSA->HideIndex2 = -1;
    rankUpOSA->SetScores({});

    lastRank = Leaderboard::GetLastRank(leaderboardId, timeSpan);
    // -1 means no rank is remembered, so the board's MaxRange stands in for it. If the board does
    // not exist either, lastRank stays -1 and the comparison below hides the panel for any rank of
    // 0 or more.
    if (lastRank == -1) {
        const LeaderboardDataPtr top =
            co_await Leaderboard::GetLeaderboardAsync(leaderboardId, timeSpan);
        lastRank = top->Exist() ? top->MaxRange() : -1;
    }
    MyScoreData = co_await Leaderboard::LoadMyScore(leaderboardId, timeSpan);
    if (run != runs)
        co_return;
    if (!MyScoreData) {
        HideWithoutClimb();
        co_return;
    }
    // Test mode replaces both ranks and skips the comparison, but still needs a loaded own score.
    // The defaults give a climb from 21 to 1. Otherwise a smaller number is the better rank, and
    // an equal one is no climb.
    if (testModeEnabled) {
        MyScoreData->UpdateRank(fakeRank);
        lastRank = fakeRank + offset;
    } else if (MyScoreData->Rank() >= lastRank) {
        HideWithoutClimb();
        co_return;
    }
    newRank = MyScoreData->Rank();
    if (enableLog)
        Log::Info(StringExt::Format("MyScoreData.Rank: {0} - lastRank: {1}", newRank, lastRank));

    // The page begins padTop places early, but not below 0. With newRank 10, lastRank 15 and
    // padTop 3, from is 7 and wanted is 8, which minFakeRow raises to 20. A fall from 500 to 10
    // wants 493 rows and is cut to 200.
    const int from = std::max(newRank - padTop, 0);
    const int wanted = padTop + lastRank - newRank;
    const int limit = wanted < minFakeRow ? minFakeRow : std::min(wanted, 200);
    scores = co_await Leaderboard::LoadScores(leaderboardId, timeSpan, from, limit);
    if (run != runs)
        co_return;
    if (scores.empty()) {
        HideWithoutClimb();
        co_return;
    }

    // The old rank is taken from the page as loaded, so a short climb is shown over the page.
    diff = static_cast<int>(scores.size()) - padTop;
    // A page of 20 rows with padTop 3 gives diff 17, so newRank 10 starts its climb at 27.
    lastRank = newRank + diff;
    if (enableLog)
        Log::Info(StringExt::Format("diff: {0} - lastRank: {1}", diff, lastRank));

    const qreal step = rankUpOSA->RowSize() + rankUpOSA->Spacing();
    const auto shown = std::min<int>(static_cast<int>(scores.size()), maxVisibleRow);
    // Each row brings one gap, and the last gap is taken off: four rows of 56 with spacing 8 give
    // 64 * 4 - 8 = 248.
    rankUpOSA->SetListHeight(step * shown - rankUpOSA->Spacing());

    // The moving row shows this copy, which starts at the old rank, while MyScoreData keeps the
    // new one.
    copy = *MyScoreData;
    copy.UpdateRank(lastRank);
    if (myScore)
        myScore->SetData(copy);

    // Searches by rank because the padding above is shorter near the top of the board, so the
    // place cannot be assumed. Gives the first match, or -1 when the page lacks the rank.
    const auto indexOf = [&](int rank) {
        const auto found = std::ranges::find(scores, rank, &LeaderboardScore::Rank);
        return found == scores.end() ? -1 : static_cast<int>(found - scores.begin());
    };
    myScoreIndex = indexOf(newRank);
    myLastScoreIndex = indexOf(lastRank);
    rankUpOSA->HideIndex2 =
        myLastScoreIndex != -1 ? myLastScoreIndex : static_cast<int>(scores.size()) - 1;
    if (enableLog)
        Log::Info(StringExt::Format("myScoreIndex: {0} - myLastScoreIndex: {1}", myScoreIndex,
                                    myLastScoreIndex));

    // Without both places there is nothing to climb between.
    if (myScoreIndex == -1 || myLastScoreIndex == -1) {
        HideWithoutClimb();
        co_return;
    }
    HaveRankUp = true;
    // Stored before readyDone, which is also the change signal of `pending`, so a listener reads
    // true and may start the climb from its handler.
    RankUpAnimationCallback = [this] { Animate(); };
    emit readyDone();
    OnReadyDone();
    if (!manualPlay)
        std::exchange(RankUpAnimationCallback, nullptr)();
}

// Does nothing before the climb is prepared or without `manualPlay`. The callback is emptied
// before it runs, so a second call finds none, and readyDone then tells listeners that `pending`
// has changed.
void RankUpAnimController::PlayRankUpAnimation() {
    if (manualPlay && RankUpAnimationCallback) {
        std::exchange(RankUpAnimationCallback, nullptr)();
        emit readyDone();
    }
}

void RankUpAnimController::Animate() {
    myScoreShown = true;
    emit myScoreChanged();
    const double step = rankUpOSA->RowSize() + rankUpOSA->Spacing();
    // With four visible rows, an old place at index 3 is on screen beside the new one and needs no
    // scrolling, while index 19 does.
    if (myLastScoreIndex < maxVisibleRow)
        AnimateShift(step);
    else
        AnimateScroll(step);
}

void RankUpAnimController::ShowCopyRank(int rank) {
    copy.UpdateRank(rank);
    if (myScore)
        myScore->SetData(copy);
}

void RankUpAnimController::RestartAnimations(const QString& key) {
    if (!myScoreAnimation)
        return;
    // Looks at direct children only, and restarts every one whose name matches, so several motions
    // may share a key.
    for (QObject* motion : myScoreAnimation->children()) {
        if (motion->objectName() == key)
            QMetaObject::invokeMethod(motion, "restart");
    }
}

void RankUpAnimController::SetMyScoreY(qreal y) {
    myScoreY = y;
    emit myScoreChanged();
}

/// The rows in between shift down a place while the own row rises over them.
void RankUpAnimController::AnimateShift(double step) {
    // Rebuilds the board as it stood before the climb. With own rank 1 at index 0 and old rank 4
    // at index 3, the rows ranked 2, 3 and 4 move up to indexes 0 to 2 and are numbered 1, 2 and
    // 3, and the copy takes index 3.
    std::vector<LeaderboardScore> rows = scores;
    rows.erase(rows.begin() + myScoreIndex);
    rows.insert(rows.begin() + myLastScoreIndex, copy);
    for (int index = myScoreIndex; index < myLastScoreIndex; ++index)
        rows[index].UpdateRank(index + newRank - myScoreIndex);
    scores = rows;

    // The new place still holds another user's row here, so only the old place stands empty. Both
    // indexes are settled before SetScores because UpdateViewsHolder reads them when it fills a
    // row.
    rankUpOSA->HideIndex1 = -1;
    rankUpOSA->HideIndex2 = myLastScoreIndex;
    rankUpOSA->SetScrollEnable(false);
    rankUpOSA->SetScores(scores);
    rankUpOSA->SetScrollPosition(0);
    SetMyScoreY(step * myLastScoreIndex);

    const int run = runs;
    Clock::Ins().After(WhileActive(), startDelay, TimeBase::Real, [this, step, run] {
        if (run != runs)
            return;
        for (LeaderboardViewHolder* holder : rankUpOSA->Holders()) {
            const int index = holder->ItemIndex();
            // Only rows from the new place up to, but not including, the old one make room; the
            // others keep still.
            if (index < myScoreIndex || index >= myLastScoreIndex)
                continue;
            Tween::To(holder, 0.0, step,
                      {.duration = moveDuration,
                       .ease = QEasingCurve::InOutCubic,
                       .base = TimeBase::Real},
                      [holder](double y) { holder->SetShift(y); });
            // These rows were numbered one place better for the start, so halfway down each gets
            // its real rank back. `scores` itself keeps the earlier number.
            LeaderboardScore raised = scores[index];
            raised.UpdateRank(raised.Rank() + 1);
            Clock::Ins().After(holder, moveDuration / 2, TimeBase::Real, [holder, raised] {
                if (holder->UI())
                    holder->UI()->SetData(raised);
            });
        }
        NotifyOnStart();
        Tween::To(
            this, myScoreY, step * myScoreIndex,
            {.duration = moveDuration, .ease = QEasingCurve::InOutCubic, .base = TimeBase::Real},
            [this](double y) { SetMyScoreY(y); });
        RestartAnimations(animationStartKey);
        // The own rank changes in a single jump, at the same moment as the rows it passes.
        Clock::Ins().After(WhileActive(), moveDuration / 2, TimeBase::Real, [this] {
            NotifyOnRankStep();
            ShowCopyRank(newRank);
        });
        Clock::Ins().After(WhileActive(), moveDuration, TimeBase::Real,
                           [this] { RestartAnimations(animationEndKey); });
    });
}

/// The list scrolls up from the old place to the new one while the own row counts its rank down.
void RankUpAnimController::AnimateScroll(double step) {
    // Unlike the shift, the list keeps its final order, so the own row's new place must be empty
    // as well as the old one.
    rankUpOSA->HideIndex1 = myScoreIndex;
    rankUpOSA->SetScrollEnable(true);
    rankUpOSA->SetScores(scores);
    const int visible = std::min<int>(maxVisibleRow, static_cast<int>(scores.size()));
    // Puts the old place on the last visible row. With index 19 and four rows, start is 16 and the
    // own row stands three steps down.
    const double start = std::max(0, myLastScoreIndex - (visible - 1));
    rankUpOSA->SetScrollPosition(start);
    SetMyScoreY(step * (myLastScoreIndex - start));

    const int run = runs;
    Clock::Ins().After(WhileActive(), startDelay, TimeBase::Real, [this, step, start, run] {
        if (run != runs)
            return;
        NotifyOnStart();
        RestartAnimations(animationStartKey);
        // The scroll ends at position 0, so the own row's final height is simply its index times
        // the step.
        Tween::To(
            this, myScoreY, step * myScoreIndex,
            {.duration = moveDuration, .ease = QEasingCurve::InOutCubic, .base = TimeBase::Real},
            [this](double y) { SetMyScoreY(y); });
        Tween::Start(this,
                     {.duration = scrollDuration,
                      .ease = QEasingCurve::InOutQuad,
                      .base = TimeBase::Real,
                      .onComplete = [this] { EndScroll(); }},
                     [this, start](double progress) {
                         rankUpOSA->SetScrollPosition(start * (1 - progress));
                         // Counts from the old rank to the new one as the list scrolls. With
                         // newRank 10 and diff 17 it shows 27 at the start, 23 at a quarter and 10
                         // at the end. Ticks that round to the same rank are skipped, so the step
                         // sound plays once per change.
                         const int rank =
                             newRank + static_cast<int>(std::nearbyint((1 - progress) * diff));
                         if (rank != copy.Rank()) {
                             NotifyOnRankStep();
                             ShowCopyRank(rank);
                         }
                     });
    });
}

void RankUpAnimController::NotifyOnStart() {
    if (startSfx)
        startSfx->Play();
    OnStart();
}

// Runs once in a shift but repeatedly in a scroll, so listeners must bear many calls in one climb.
void RankUpAnimController::NotifyOnRankStep() {
    if (rankStepSfx)
        rankStepSfx->Play();
    emit rankStepped();
    OnRankStep();
}

void RankUpAnimController::NotifyOnEnded() {
    if (endSfx)
        endSfx->Play();
    OnEnded();
}

void RankUpAnimController::NotifyOnScaleIn() {
    if (scaleInVfx)
        scaleInVfx->Play();
}

void RankUpAnimController::NotifyOnScaleOut() {
    if (scaleOutVfx)
        scaleOutVfx->Play();
}

void RankUpAnimController::EndScroll() {
    if (scrollEndSfx)
        scrollEndSfx->Play();
    // Sets the final rank directly, without raising another rank step.
    ShowCopyRank(newRank);
    RestartAnimations(animationEndKey);
}

} // namespace zemko
