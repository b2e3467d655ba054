/*
 * Shows leaderboard rows in four ways: the user's own row, a paged top list, a paged score range
 * and a short centred list. Loads are coroutines that take a number from a counter before they
 * wait and compare it afterwards, so an answer overtaken by a newer load is dropped. The two
 * scrolling lists keep rows in a model, and their delegates call back with an index to be filled;
 * filling the last row is also what starts the next page.
 */
#include "framework/features/leaderboard/leaderboard_views.h"

#include "framework/data/records/user_data.h"
#include "platform/engine/clock.h"

namespace zemko {

// Rows.

void UILeaderboardRecord::SetData(const zemko::LeaderboardScore& score) {
    shown = score;
    emit changed();
}

bool UILeaderboardRecord::Mine() const {
    // A row that was never filled has an empty id, and would otherwise match a profile whose id is
    // empty too.
    return !shown.UserId().isEmpty() && shown.UserId() == UserData::UserId();
}

void UIMyLeaderboardRecord::OnEnable() {
    // Showing itself enables it again; that pass has nothing new to load.
    if (!showing)
        ReloadScore();
}

void UIMyLeaderboardRecord::ReloadScore() {
    if (timeForm == LeaderboardTimeForm::Last)
        GetMyLastScore();
    else
        GetMyScore();
}

// A layout that sets these while it is being made has not given the board yet.
void UIMyLeaderboardRecord::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    if (isComponentComplete())
        ReloadScore();
}

void UIMyLeaderboardRecord::SetTimeForm(LeaderboardTimeForm form) {
    timeForm = form;
    if (isComponentComplete())
        ReloadScore();
}

Task<> UIMyLeaderboardRecord::GetMyScore() {
    return Show(Leaderboard::HaveMyScore(leaderboardId, timeSpan),
                Leaderboard::LoadMyScore(leaderboardId, timeSpan));
}

Task<> UIMyLeaderboardRecord::GetMyLastScore() {
    return Show(Leaderboard::HaveMyLastScore(leaderboardId, timeSpan),
                Leaderboard::LoadMyLastScore(leaderboardId, timeSpan));
}

// Shows or hides the row at once from what is cached, then corrects that when the load ends. If a
// second call starts during the wait, the first resumes with load 1 against loads 2 and leaves the
// row alone.
Task<> UIMyLeaderboardRecord::Show(bool cached,
                                   Task<std::optional<zemko::LeaderboardScore>> loading) {
    const int load = ++loads;
    const auto setVisible = [this](bool visible) {
        // OnEnable runs inside the setVisible call and reads this flag, so it has to be set before
        // and cleared right after.
        showing = true;
        this->setVisible(visible);
        showing = false;
    };
    setVisible(cached);
    const std::optional<zemko::LeaderboardScore> own = co_await loading;
    // The span or the period has changed meanwhile.
    if (load != loads)
        co_return;
    setVisible(own.has_value());
    if (own)
        SetData(*own);
}

// The row store.

void LeaderboardRows::ResetItems(std::vector<LeaderboardScore> rows) {
    beginResetModel();
    scores = std::move(rows);
    endResetModel();
    emit countChanged();
}

void LeaderboardRows::InsertItemsAtEnd(const std::vector<LeaderboardScore>& rows) {
    // An empty page would announce a last row before the first, which Qt's model contract forbids.
    if (rows.empty())
        return;
    // Both ends are inclusive: 10 rows added to 20 are announced as 20 to 29. The announcement
    // must come before the vector changes.
    beginInsertRows({}, Count(), Count() + static_cast<int>(rows.size()) - 1);
    scores.insert(scores.end(), rows.begin(), rows.end());
    endInsertRows();
    emit countChanged();
}

int LeaderboardRows::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent answers 0.
    return parent.isValid() ? 0 : Count();
}

QVariant LeaderboardRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count())
        return {};
    return scores[index.row()].UserId();
}

// Holders.

LeaderboardListView::LeaderboardListView(QQuickItem* parent) : Component(parent) {
    // A delegate that the view reuses at the index that it had keeps its old row otherwise.
    connect(&data, &QAbstractItemModel::modelReset, this, [this] {
        // The holders are looked up a frame later, not captured now, so the list matches what the
        // view then shows. By that time the call also reaches the derived list's override.
        Clock::Ins().NextFrame(this, [this] {
            for (LeaderboardViewHolder* holder : Holders())
                UpdateViewsHolder(*holder);
        });
    });
}

void LeaderboardListView::UpdateViewsHolder(LeaderboardViewHolder& holder) {
    // A holder can keep an index from a longer list: index 12 with 10 rows is skipped, not read
    // past the end.
    if (holder.ItemIndex() >= 0 && holder.ItemIndex() < data.Count())
        holder.SetData(data.Scores()[holder.ItemIndex()]);
}

std::vector<LeaderboardViewHolder*> LeaderboardListView::Holders() {
    // Delegates that the view keeps for reuse are hidden, and stand for nothing.
    auto holders = FindInTree<LeaderboardViewHolder>(this);
    std::erase_if(holders, [](LeaderboardViewHolder* holder) { return !holder->isVisible(); });
    return holders;
}

void LeaderboardListView::SetLoading(bool value) {
    loading = value;
    emit stateChanged();
}

void LeaderboardViewHolder::SetList(LeaderboardListView* value) {
    list = value;
    // Replays the index, because SetItemIndex could fill nothing while the list was null.
    SetItemIndex(itemIndex);
}

void LeaderboardViewHolder::SetItemIndex(int index) {
    itemIndex = index;
    if (list && index >= 0)
        list->UpdateViewsHolder(*this);
}

void LeaderboardViewHolder::SetData(const LeaderboardScore& score) {
    // Undoes SetEmpty, as a reused delegate may still be see-through.
    setOpacity(1);
    if (ui)
        ui->SetData(score);
}

void LeaderboardViewHolder::SetEmpty() {
    // Opacity leaves isVisible() true, so an emptied holder is still returned by Holders().
    setOpacity(0);
}

void LeaderboardViewHolder::SetShift(qreal value) {
    shiftY = value;
    emit shiftChanged();
}

// The top list.

void UITopLeaderboardOSA::OnFirstFrame() {
    // Until this is set, OnEnable and the setters load nothing, so the first load starts here,
    // with the layout's values in place.
    initialized = true;
    emit stateChanged();
    ReloadScores();
}

void UITopLeaderboardOSA::OnEnable() {
    if (initialized)
        ReloadScores();
}

Task<> UITopLeaderboardOSA::ReloadScores() {
    const int reload = ++reloads;
    OnScoresPreLoad();
    SetLoading(true);
    auto rows = timeForm == LeaderboardTimeForm::Last
                    ? co_await Leaderboard::LoadLastTopScores(leaderboardId, timeSpan)
                    : co_await Leaderboard::LoadTopScores(leaderboardId, timeSpan);
    // Leaves before the loading flag is cleared, since the newer reload is still running and will
    // clear it itself.
    if (reload != reloads)
        co_return;
    SetLoading(false);
    // Handlers run before the rows are replaced, so they still find the old ones in the model.
    OnScoresLoaded();
    data.ResetItems(std::move(rows));
}

void UITopLeaderboardOSA::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    // A hidden list only stores the span; OnEnable loads it when the list is shown again.
    if (isVisible() && initialized)
        ReloadScores();
}

void UITopLeaderboardOSA::SetTimeForm(LeaderboardTimeForm form) {
    timeForm = form;
    if (isVisible() && initialized)
        ReloadScores();
}

Task<std::vector<LeaderboardScore>> UITopLeaderboardOSA::LoadMoreScores() {
    return timeForm == LeaderboardTimeForm::Last
               ? Leaderboard::LoadMoreLastScores(leaderboardId, timeSpan)
               : Leaderboard::LoadMoreScores(leaderboardId, timeSpan);
}

void UITopLeaderboardOSA::UpdateViewsHolder(LeaderboardViewHolder& holder) {
    LeaderboardListView::UpdateViewsHolder(holder);
    OnViewUpdated(holder);
    // With 10 rows, filling index 9 asks for more. The flag keeps a second fill of that row from
    // requesting the same page twice, and HasAllScores ends the paging.
    if (holder.ItemIndex() == data.Count() - 1 && !loadingNewScores &&
        !Leaderboard::HasAllScores(leaderboardId, timeSpan, timeForm))
        LoadNextPage();
}

Task<> UITopLeaderboardOSA::LoadNextPage() {
    // Reads the counter without raising it: a page belongs to the current list and must not cancel
    // a reload.
    const int reload = reloads;
    loadingNewScores = true;
    emit stateChanged();
    const auto page = co_await LoadMoreScores();
    // Cleared even when the page turns out stale, or the new list could never load its next page.
    loadingNewScores = false;
    emit stateChanged();
    if (reload == reloads)
        data.InsertItemsAtEnd(page);
}

// The range list.

void UIRangeLeaderboardOSA::OnFirstFrame() {
    initialized = true;
    emit stateChanged();
    ReloadScores();
}

void UIRangeLeaderboardOSA::OnEnable() {
    if (initialized)
        ReloadScores();
}

Task<> UIRangeLeaderboardOSA::ReloadScores() {
    // Only two zeros mean that no range is set; 0 to 500 loads as usual.
    if (minScore == 0 && maxScore == 0)
        co_return;
    const int reload = ++reloads;
    OnScoresPreLoad();
    SetLoading(true);
    auto rows = co_await Leaderboard::LoadScoresByRange(leaderboardId, minScore, maxScore);
    if (reload != reloads)
        co_return;
    SetLoading(false);
    OnScoresLoaded();
    data.ResetItems(std::move(rows));
}

void UIRangeLeaderboardOSA::SetScoreRange(quint64 min, quint64 max, bool reloadIfPossible) {
    minScore = min;
    maxScore = max;
    emit rangeChanged();
    // Before the first frame the bounds are just stored, and OnFirstFrame loads them. Unlike the
    // top list, this does not ask whether the list is visible.
    if (reloadIfPossible && initialized)
        ReloadScores();
}

void UIRangeLeaderboardOSA::setScoreRange(const QString& min, const QString& max) {
    bool minValid = false;
    bool maxValid = false;
    const quint64 low = min.toULongLong(&minValid);
    const quint64 high = max.toULongLong(&maxValid);
    // Both texts must parse as unsigned 64-bit numbers. With "12a" and "500" the old range stays
    // whole, rather than half replaced.
    if (minValid && maxValid)
        SetScoreRange(low, high, true);
}

void UIRangeLeaderboardOSA::UpdateViewsHolder(LeaderboardViewHolder& holder) {
    LeaderboardListView::UpdateViewsHolder(holder);
    if (holder.ItemIndex() == data.Count() - 1 && !loadingNewScores &&
        !Leaderboard::HasAllScoresByRange(leaderboardId, minScore, maxScore))
        LoadNextPage();
}

Task<> UIRangeLeaderboardOSA::LoadNextPage() {
    const int reload = reloads;
    loadingNewScores = true;
    emit stateChanged();
    const auto page =
        co_await Leaderboard::LoadMoreScoresByRange(leaderboardId, minScore, maxScore);
    loadingNewScores = false;
    emit stateChanged();
    // A reload during the wait has replaced the rows, so this page would continue a list that is
    // gone.
    if (reload == reloads)
        data.InsertItemsAtEnd(page);
}

// The centred list.

void UICenterLeaderboard::OnEnable() {
    Reload();
}

Task<> UICenterLeaderboard::Reload() {
    const int reload = ++reloads;
    OnScoresPreLoad();
    loading = true;
    emit stateChanged();
    auto rows = timeForm == LeaderboardTimeForm::Last
                    ? co_await Leaderboard::LoadLastCenterScores(leaderboardId, timeSpan, maxRow)
                    : co_await Leaderboard::LoadCenterScores(leaderboardId, timeSpan, maxRow);
    if (reload != reloads)
        co_return;
    OnScoresLoaded();
    loading = false;
    // The size has to be read before the rows are moved into SetList. One stateChanged then
    // reports the count and the end of loading together.
    count = static_cast<int>(rows.size());
    emit stateChanged();
    SetList(std::move(rows));
}

void UICenterLeaderboard::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    // While the layout is still assigning properties the board id may be missing, so the span is
    // only stored; OnEnable does the loading for a hidden list.
    if (isComponentComplete() && isVisible())
        Reload();
}

} // namespace zemko
