/*
 * Loads score lists from `LeaderboardRestAPI` and keeps them in memory for the signed-in user, in
 * separate caches for top, centred and score-range lists. First pages go through `Fill()`, which
 * lets callers of the same list share one read, and later pages are added by `AppendPage()`. Each
 * entry carries a generation number that rises when it is cleared; an answer asked for under an
 * older number is dropped. Submitting a score clears the lists of its boards both before the
 * report is sent and after it is answered. Changes of name or metadata are written into the cached
 * own rows first and then sent.
 */
#include "framework/features/leaderboard/leaderboard.h"

#include "framework/data/records/user_data.h"

namespace zemko {

/// The caches of one user. They are emptied as soon as another user is signed in.
struct LeaderboardCaches : Service<LeaderboardCaches> {
    using Cache = Leaderboard::Cache;

    // Public calls have to enter through this and not through `Ins()`, which skips the check for
    // another user. `Ins()` is used where this has already run in the same operation.
    static LeaderboardCaches& Current() {
        LeaderboardCaches& caches = Ins();
        if (const QString userId = UserData::UserId(); caches.userId != userId) {
            for (Cache* cache : caches.All()) {
                // What is still on its way was asked for the user before.
                for (auto& [key, entry] : *cache)
                    ++entry->generation;
                // Loads under way hold their entry by shared pointer, so it outlives its removal
                // here; the raised generation is what tells them to drop the answer.
                cache->clear();
            }
            caches.maxCenterRowCacheds.clear();
            caches.userId = userId;
        }
        return caches;
    }

    // A cache left out of this list would keep its rows when another user signs in.
    std::array<Cache*, 5> All() {
        return {&topLeaderboards, &lastTopLeaderboards, &centerLeaderboards,
                &lastCenterLeaderboards, &byRangeLeaderboards};
    }

    QString userId;
    // Keys come from `ToId()`. Top lists end in "0", centred lists in their row count, and range
    // lists carry the lowest and highest score instead of a time span.
    Cache topLeaderboards;
    Cache lastTopLeaderboards;
    Cache centerLeaderboards;
    Cache lastCenterLeaderboards;
    Cache byRangeLeaderboards;
    /// The row counts of the centred lists that loaded, in the order of their first success.
    std::vector<int> maxCenterRowCacheds;
};

namespace {

using Scores = Leaderboard::Scores;

QString SpanName(LeaderboardTimespan span) {
    return EnumName(span);
}

// `RemoveAllCached()` walks these spans, so a span left out would keep its old lists after a new
// score.
constexpr std::array kSpans = {LeaderboardTimespan::Daily, LeaderboardTimespan::Weekly,
                               LeaderboardTimespan::AllTime};

// Makes the entry before any data is there, so that callers who ask at the same time meet on one
// object and can share its read.
LeaderboardDataPtr Entry(std::map<QString, LeaderboardDataPtr>& cache, const QString& key) {
    LeaderboardDataPtr& entry = cache[key];
    if (!entry)
        entry = std::make_shared<LeaderboardData>();
    return entry;
}

// Does not create an entry, unlike `Entry()`, so merely asking about a list leaves the cache as it
// was.
LeaderboardDataPtr Find(const std::map<QString, LeaderboardDataPtr>& cache, const QString& key) {
    const auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second;
}

// An entry can be there without data: during its first read, after a failed one, or once it has
// been cleared.
bool HoldsRows(const LeaderboardDataPtr& entry) {
    return entry && entry->Exist();
}

// A list that failed to load and one without rows both come out empty; the caller cannot tell them
// apart here.
Scores RowsOf(const LeaderboardDataPtr& entry) {
    return HoldsRows(entry) ? entry->Scores() : Scores();
}

/// The user's own row among `rows`, whatever the server named.
std::optional<LeaderboardScore> OwnRow(const Scores& rows) {
    const QString userId = UserData::UserId();
    const auto own = std::ranges::find(rows, userId, &LeaderboardScore::UserId);
    return own == rows.end() ? std::nullopt : std::optional(*own);
}

/// The server names the own row when the user has one; it is taken from the rows, so that it is
/// the very row on the page.
void TakeOwnRow(LeaderboardDataInternal& answer) {
    // If the server names a row that is not on this page, the result is empty for now.
    // `AppendPage()` fills it in when a later page brings the row.
    if (answer.playerScore)
        answer.playerScore = OwnRow(answer.scores);
}

} // namespace

// Leaves `requesting` and the waiters alone, because a read that is under way still has to settle
// them. `lastRank` stays as well, and `GetLastRank()` relies on that.
void LeaderboardData::Clear() {
    data.reset();
    ++generation;
}

// Wakes everyone who waited for this read and tells them the generation it was sent under, by
// which they judge whether its answer counts for them.
void LeaderboardData::Settle(int asked) {
    // Has to come before the waking: a woken caller may need to start a read of its own, and would
    // otherwise wait again for one that is over.
    requesting = false;
    // The list is emptied first, since a woken caller may add itself anew while this loop still
    // runs.
    for (const Deferred<int>& waiter : std::exchange(waiters, {}))
        waiter.Resolve(asked);
}

// A board "b" with scores from 100 to 500 gives "b:100:500". The form of `arg()` with several
// arguments fills the places in one pass, so a "%2" inside an id is not replaced again.
QString Leaderboard::ToId(const QString& leaderboardId, const QString& second,
                          const QString& third) {
    return QString("%1:%2:%3").arg(leaderboardId, second, third);
}

// Makes sure that at most one read runs for an entry at a time. On return the entry may still be
// empty, so callers have to test it. The parameters are taken by value because the coroutine
// outlives the call; what the callbacks capture by reference stays valid only while the caller
// awaits this task.
Task<> Leaderboard::Fill(LeaderboardDataPtr entry,
                         std::function<Task<LeaderboardDataInternal>()> read,
                         std::function<void(LeaderboardDataInternal&)> keep) {
    const int asked = entry->generation;
    // Say a read was sent under generation 4, a clear raised it to 5, and this caller asks now.
    // The read settles with 4, which is not 5, so the loop goes round: the first such caller finds
    // no read running and sends one, and the others wait for it. Had the read settled with 5, the
    // caller would return even if it failed, rather than send the same request again.
    while (!entry->Exist() && entry->requesting) {
        Deferred<int> waiter;
        entry->waiters.push_back(waiter);
        // A read sent before a clear that came before this ask answers nothing of it.
        if (co_await waiter.GetTask() == asked || entry->generation != asked)
            co_return;
    }
    if (entry->Exist())
        co_return;
    // Set before the first suspension, so that callers who arrive during the read join it.
    entry->requesting = true;
    LeaderboardDataInternal answer = co_await read();
    // A clear during the read makes the answer outdated, and `keep` is not called at all.
    if (entry->generation == asked)
        keep(answer);
    // Runs for failed and dropped answers too; otherwise the waiters would never wake.
    entry->Settle(asked);
}

// `generation` is the number the caller noted before it sent the request. The result is null when
// the page was not added; otherwise the caller still has to set `maxRange`, and should use the
// pointer before it suspends again, as a clear destroys the data.
LeaderboardDataInternal* Leaderboard::AppendPage(const LeaderboardDataPtr& entry, int generation,
                                                 const LeaderboardDataInternal& page,
                                                 int pageRows) {
    if (entry->generation != generation || !entry->Exist())
        return nullptr;
    LeaderboardDataInternal& held = *entry->data;
    // A failed page closes the list: with 40 rows held, `maxRange` becomes 40, which the checks
    // for a complete list read as the end. The rows already held stay.
    if (page.code != 0) {
        held.maxRange = static_cast<int>(held.scores.size());
        return nullptr;
    }
    held.scores.insert(held.scores.end(), page.scores.begin(), page.scores.end());
    // Moves by the rows asked for and not by those received, so that the offset stays on page
    // bounds.
    entry->nextPageToken.MarkedRow += pageRows;
    // The first time the server names the own row, it is looked up among all the rows held,
    // including those just added.
    if (page.playerScore && !held.playerScore)
        held.playerScore = OwnRow(held.scores);
    return &held;
}

// Top lists.

Task<LeaderboardDataPtr> Leaderboard::_LoadTopScores(QString leaderboardId, Cache* cache,
                                                     LeaderboardTimespan timeSpan,
                                                     LeaderboardTimeForm timeForm, int maxRow) {
    // `maxRow` is not part of the key, so a board and span have one top list whatever the page
    // size. The callers here all pass `kMaxRow`.
    const LeaderboardDataPtr entry = Entry(*cache, ToId(leaderboardId, SpanName(timeSpan), "0"));
    co_await Fill(
        entry,
        [=] {
            return LeaderboardRestAPI::LoadTopScores(UserData::UserId(), leaderboardId, timeSpan,
                                                     timeForm, maxRow);
        },
        [&](LeaderboardDataInternal& answer) {
            // Nothing is stored on failure, so the entry stays empty and the next call reads
            // again.
            if (answer.code != 0)
                return;
            TakeOwnRow(answer);
            entry->data = std::move(answer);
            // The tokens start out from the size of the first page; `AppendPage()` moves the next
            // one on by a page at a time.
            entry->prevPageToken = {leaderboardId, timeSpan, PageDirection::Backward, maxRow};
            entry->nextPageToken = {leaderboardId, timeSpan, PageDirection::Forward, maxRow};
        });
    co_return entry;
}

Task<Scores> Leaderboard::LoadTopScores(QString leaderboardId, LeaderboardTimespan timeSpan) {
    co_return RowsOf(co_await _LoadTopScores(leaderboardId,
                                             &LeaderboardCaches::Current().topLeaderboards,
                                             timeSpan, LeaderboardTimeForm::Current, kMaxRow));
}

Task<Scores> Leaderboard::LoadLastTopScores(QString leaderboardId, LeaderboardTimespan timeSpan) {
    co_return RowsOf(co_await _LoadTopScores(leaderboardId,
                                             &LeaderboardCaches::Current().lastTopLeaderboards,
                                             timeSpan, LeaderboardTimeForm::Last, kMaxRow));
}

// Hands out the cached entry itself and not a copy of its rows, so pages added later and clears
// show through it. The pointer is set even when the load failed.
Task<LeaderboardDataPtr> Leaderboard::GetLeaderboardAsync(QString leaderboardId,
                                                          LeaderboardTimespan timeSpan) {
    return _LoadTopScores(leaderboardId, &LeaderboardCaches::Current().topLeaderboards, timeSpan,
                          LeaderboardTimeForm::Current, kMaxRow);
}

// Returns just the rows of the new page, while the cached list grows by them. The result is empty
// when no first page is held, when the list is complete, and when the page failed or was outdated.
Task<Scores> Leaderboard::_LoadMoreScores(QString leaderboardId, Cache* cache,
                                          LeaderboardTimespan timeSpan,
                                          LeaderboardTimeForm timeForm, int maxRow) {
    const LeaderboardDataPtr entry = Find(*cache, ToId(leaderboardId, SpanName(timeSpan), "0"));
    if (!HoldsRows(entry) || std::ssize(entry->Scores()) >= entry->MaxRange())
        co_return Scores();
    // Noted before the request, so that `AppendPage()` can tell whether the list was cleared while
    // the page was on its way.
    const int generation = entry->generation;
    const LeaderboardDataInternal page = co_await LeaderboardRestAPI::LoadMoreScore(
        UserData::UserId(), entry->nextPageToken, timeForm, maxRow);
    LeaderboardDataInternal* held = AppendPage(entry, generation, page, maxRow);
    if (!held)
        co_return Scores();
    // The newest page's total replaces the earlier one, since a board can grow between two pages.
    held->maxRange = page.maxRange;
    co_return page.scores;
}

Task<Scores> Leaderboard::LoadMoreScores(QString leaderboardId, LeaderboardTimespan timeSpan) {
    return _LoadMoreScores(leaderboardId, &LeaderboardCaches::Current().topLeaderboards, timeSpan,
                           LeaderboardTimeForm::Current, kMaxRow);
}

Task<Scores> Leaderboard::LoadMoreLastScores(QString leaderboardId, LeaderboardTimespan timeSpan) {
    return _LoadMoreScores(leaderboardId, &LeaderboardCaches::Current().lastTopLeaderboards,
                           timeSpan, LeaderboardTimeForm::Last, kMaxRow);
}

// Answers from the cache alone. A list that has not loaded counts as not complete, so a caller
// does not take it for the end.
bool Leaderboard::HasAllScores(const QString& leaderboardId, LeaderboardTimespan timeSpan,
                               LeaderboardTimeForm timeForm) {
    LeaderboardCaches& caches = LeaderboardCaches::Current();
    const Cache& cache =
        timeForm == LeaderboardTimeForm::Last ? caches.lastTopLeaderboards : caches.topLeaderboards;
    const LeaderboardDataPtr entry = Find(cache, ToId(leaderboardId, SpanName(timeSpan), "0"));
    return HoldsRows(entry) && std::ssize(entry->Scores()) >= entry->MaxRange();
}

// Centred lists.

Task<LeaderboardDataPtr> Leaderboard::_LoadLeaderboardCenter(QString leaderboardId, Cache* cache,
                                                             LeaderboardTimespan timeSpan,
                                                             LeaderboardTimeForm timeForm,
                                                             int maxRow) {
    // Capped before the key is built, so larger requests share the entry of `kMaxCenterRow` rows.
    // The clear in `RemoveAllCached()` counts only up to that limit and would miss a larger key.
    const int rows = std::min(maxRow, kMaxCenterRow);
    const LeaderboardDataPtr entry =
        Entry(*cache, ToId(leaderboardId, SpanName(timeSpan), QString::number(rows)));
    co_await Fill(
        entry,
        [=] {
            return LeaderboardRestAPI::LoadCenterScores(UserData::UserId(), leaderboardId, timeSpan,
                                                        timeForm, rows);
        },
        [&](LeaderboardDataInternal& answer) {
            // Unlike a top list, an empty centred list is not kept, so the next call asks the
            // server again.
            if (answer.code != 0 || answer.scores.empty())
                return;
            // Looked up whether or not the server named a row, since a centred list is built
            // around the user.
            answer.playerScore = OwnRow(answer.scores);
            // A user without a row has no rank yet, and so climbs from the end of the board.
            entry->lastRank = answer.playerScore ? answer.playerScore->Rank() : -1;
            entry->data = std::move(answer);
            // `Current()` could empty the caches here, in the middle of storing into one of them.
            std::vector<int>& counts = LeaderboardCaches::Ins().maxCenterRowCacheds;
            // Each count is added once and the order never changes, so `front()` stays the same
            // until another user signs in.
            if (std::ranges::find(counts, rows) == counts.end())
                counts.push_back(rows);
        });
    co_return entry;
}

Task<Scores> Leaderboard::LoadCenterScores(QString leaderboardId, LeaderboardTimespan timeSpan,
                                           int maxRow) {
    co_return RowsOf(co_await _LoadLeaderboardCenter(
        leaderboardId, &LeaderboardCaches::Current().centerLeaderboards, timeSpan,
        LeaderboardTimeForm::Current, maxRow));
}

Task<Scores> Leaderboard::LoadLastCenterScores(QString leaderboardId, LeaderboardTimespan timeSpan,
                                               int maxRow) {
    co_return RowsOf(co_await _LoadLeaderboardCenter(
        leaderboardId, &LeaderboardCaches::Current().lastCenterLeaderboards, timeSpan,
        LeaderboardTimeForm::Last, maxRow));
}

// Range lists.

namespace {

QString RangeId(const QString& leaderboardId, quint64 minScore, quint64 maxScore) {
    return Leaderboard::ToId(leaderboardId, QString::number(minScore), QString::number(maxScore));
}

/// -1 while a full page says that more may follow.
int RangeMaxRange(std::size_t pageRows, std::size_t heldRows) {
    // A page of `kMaxRow` rows gives -1. If a page of 7 follows, the total is `kMaxRow` + 7 and
    // the list is complete. Where the range ends exactly on a full page, the following empty page
    // settles the total.
    return pageRows == Leaderboard::kMaxRow ? -1 : static_cast<int>(heldRows);
}

} // namespace

Task<Scores> Leaderboard::LoadScoresByRange(QString leaderboardId, quint64 minScore,
                                            quint64 maxScore) {
    const LeaderboardDataPtr entry = Entry(LeaderboardCaches::Current().byRangeLeaderboards,
                                           RangeId(leaderboardId, minScore, maxScore));
    co_await Fill(
        entry,
        [=] {
            // The first page starts at offset 0; the later ones start at the token's `MarkedRow`.
            return LeaderboardRestAPI::LoadScoresByRange(UserData::UserId(), leaderboardId,
                                                         minScore, maxScore, 0, kMaxRow);
        },
        [&](LeaderboardDataInternal& answer) {
            if (answer.code != 0)
                return;
            // On the first page the rows received are also all the rows held, hence the same size
            // twice.
            answer.maxRange = RangeMaxRange(answer.scores.size(), answer.scores.size());
            TakeOwnRow(answer);
            entry->data = std::move(answer);
            // `LoadMoreScoresByRange()` takes only `MarkedRow` from the next token; the range
            // itself comes from its own arguments.
            entry->prevPageToken = {leaderboardId, LeaderboardTimespan::AllTime,
                                    PageDirection::Backward, kMaxRow};
            entry->nextPageToken = {leaderboardId, LeaderboardTimespan::AllTime,
                                    PageDirection::Forward, kMaxRow};
        });
    co_return RowsOf(entry);
}

Task<Scores> Leaderboard::LoadMoreScoresByRange(QString leaderboardId, quint64 minScore,
                                                quint64 maxScore) {
    const LeaderboardDataPtr entry = Find(LeaderboardCaches::Current().byRangeLeaderboards,
                                          RangeId(leaderboardId, minScore, maxScore));
    // A total of -1 stands for "not known yet". Without the test for a positive total, any number
    // of rows would be at least -1 and the list would look complete after its first page.
    if (!HoldsRows(entry) ||
        (entry->MaxRange() > 0 && std::ssize(entry->Scores()) >= entry->MaxRange()))
        co_return Scores();
    const int generation = entry->generation;
    const LeaderboardDataInternal page = co_await LeaderboardRestAPI::LoadScoresByRange(
        UserData::UserId(), leaderboardId, minScore, maxScore, entry->nextPageToken.MarkedRow,
        kMaxRow);
    LeaderboardDataInternal* held = AppendPage(entry, generation, page, kMaxRow);
    if (!held)
        co_return Scores();
    // Set from this page's size, so a short page ends the list and a full one leaves it open.
    held->maxRange = RangeMaxRange(page.scores.size(), held->scores.size());
    co_return page.scores;
}

// Stays false while the total is -1, that is, as long as the last page was a full one.
bool Leaderboard::HasAllScoresByRange(const QString& leaderboardId, quint64 minScore,
                                      quint64 maxScore) {
    const LeaderboardDataPtr entry = Find(LeaderboardCaches::Current().byRangeLeaderboards,
                                          RangeId(leaderboardId, minScore, maxScore));
    return HoldsRows(entry) && entry->MaxRange() > 0 &&
           std::ssize(entry->Scores()) >= entry->MaxRange();
}

// Goes past the caches in both directions: each call asks the server, and nothing is kept. A
// failed answer gives an empty list.
Task<Scores> Leaderboard::LoadScores(QString leaderboardId, LeaderboardTimespan timeSpan,
                                     int fromIndex, int limit) {
    const LeaderboardDataInternal answer =
        co_await LeaderboardRestAPI::LoadScores(leaderboardId, timeSpan, fromIndex, limit);
    co_return answer.code == 0 ? answer.scores : Scores();
}

// The own row.

Task<std::optional<LeaderboardScore>>
Leaderboard::_LoadMyScoreAsync(Cache* cache, QString leaderboardId, LeaderboardTimespan timeSpan) {
    // This has to be the key under which the calls below store their list, so the "5" goes with
    // the 5 rows they ask for. It holds as long as `kMaxCenterRow` is not below 5.
    const QString key = ToId(leaderboardId, SpanName(timeSpan), "5");
    // If the list is held but has no own row, the load below finds the data in place and returns
    // without a request, so a user without a score does not cause one each time.
    if (const LeaderboardDataPtr entry = Find(*cache, key);
        HoldsRows(entry) && entry->PlayerScore())
        co_return entry->PlayerScore();
    // The address of the cache tells the current period from the last one, so `cache` has to be
    // one of these two centred caches.
    if (cache == &LeaderboardCaches::Ins().centerLeaderboards)
        co_await LoadCenterScores(leaderboardId, timeSpan, 5);
    else
        co_await LoadLastCenterScores(leaderboardId, timeSpan, 5);
    // Looked up anew, because the entry may have been made by the load, or removed while it was
    // awaited.
    const LeaderboardDataPtr entry = Find(*cache, key);
    co_return HoldsRows(entry) ? entry->PlayerScore() : std::nullopt;
}

Task<std::optional<LeaderboardScore>> Leaderboard::LoadMyScore(QString leaderboardId,
                                                               LeaderboardTimespan timeSpan) {
    return _LoadMyScoreAsync(&LeaderboardCaches::Current().centerLeaderboards, leaderboardId,
                             timeSpan);
}

Task<std::optional<LeaderboardScore>> Leaderboard::LoadMyLastScore(QString leaderboardId,
                                                                   LeaderboardTimespan timeSpan) {
    return _LoadMyScoreAsync(&LeaderboardCaches::Current().lastCenterLeaderboards, leaderboardId,
                             timeSpan);
}

// Never sends a request. It looks only at the centred list whose row count was the first to load,
// and answers false before any has loaded.
bool Leaderboard::_CheckHaveMyScore(Cache& cache, const QString& leaderboardId,
                                    LeaderboardTimespan timeSpan) {
    const std::vector<int>& counts = LeaderboardCaches::Ins().maxCenterRowCacheds;
    if (counts.empty())
        return false;
    const LeaderboardDataPtr entry =
        Find(cache, ToId(leaderboardId, SpanName(timeSpan), QString::number(counts.front())));
    return HoldsRows(entry) && entry->PlayerScore().has_value();
}

bool Leaderboard::HaveMyScore(const QString& leaderboardId, LeaderboardTimespan timeSpan) {
    return _CheckHaveMyScore(LeaderboardCaches::Current().centerLeaderboards, leaderboardId,
                             timeSpan);
}

bool Leaderboard::HaveMyLastScore(const QString& leaderboardId, LeaderboardTimespan timeSpan) {
    return _CheckHaveMyScore(LeaderboardCaches::Current().lastCenterLeaderboards, leaderboardId,
                             timeSpan);
}

int Leaderboard::GetLastRank(const QString& leaderboardId, LeaderboardTimespan timeSpan) {
    LeaderboardCaches& caches = LeaderboardCaches::Current();
    if (caches.maxCenterRowCacheds.empty())
        return -1;
    const LeaderboardDataPtr entry =
        Find(caches.centerLeaderboards, ToId(leaderboardId, SpanName(timeSpan),
                                             QString::number(caches.maxCenterRowCacheds.front())));
    // Does not ask whether rows are held: after a score is submitted the list is cleared, but the
    // rank from before it can still be read here, for instance to show a climb.
    return entry ? entry->lastRank : -1;
}

// Writes.

Task<> Leaderboard::ClearOnceAnswered(Boards leaderboardIds, Task<> report) {
    // The second clear is for lists that were loaded while the report was on its way, which may
    // still show the old score. The board ids are held by value, since they are needed after the
    // wait.
    co_await report;
    for (const QString& board : leaderboardIds)
        RemoveAllCached(board);
}

void Leaderboard::SubmitScore(const QString& leaderboardId, quint64 score, bool isOverride) {
    // Clears at once, so that the next load asks the server, and a load already under way has its
    // answer dropped.
    RemoveAllCached(leaderboardId);
    ClearOnceAnswered({leaderboardId},
                      LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), leaderboardId, score,
                                                           std::nullopt, isOverride));
}

// The returned task ends only after the server has answered and the second clear is done, so a
// list loaded after awaiting it is read anew.
Task<> Leaderboard::SubmitScoreAsync(QString leaderboardId, quint64 score, QString metadata,
                                     bool isOverride) {
    RemoveAllCached(leaderboardId);
    LeaderboardCaches& caches = LeaderboardCaches::Ins();
    if (!metadata.isEmpty()) {
        // The submitted board's own lists were emptied just above, so this reaches the rows of the
        // other boards that are still held.
        UpdateMetadataLocally(caches.topLeaderboards, metadata);
        UpdateMetadataLocally(caches.centerLeaderboards, metadata);
    }
    co_await ClearOnceAnswered(
        {leaderboardId}, LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), leaderboardId,
                                                              score, metadata, isOverride));
}

Task<> Leaderboard::SubmitScoreAsync(Boards leaderboardIds, quint64 score, QString metadata,
                                     bool isOverride) {
    // Every board is cleared before the single report that covers them all, and again when it is
    // answered.
    for (const QString& board : leaderboardIds)
        RemoveAllCached(board);
    LeaderboardCaches& caches = LeaderboardCaches::Ins();
    if (!metadata.isEmpty()) {
        UpdateMetadataLocally(caches.topLeaderboards, metadata);
        UpdateMetadataLocally(caches.centerLeaderboards, metadata);
    }
    co_await ClearOnceAnswered(
        leaderboardIds, LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), leaderboardIds,
                                                             score, metadata, isOverride));
}

namespace {

// Only the lists of the current period are patched; those of the last one keep what they were
// loaded with.
void PatchData(auto patch) {
    LeaderboardCaches& caches = LeaderboardCaches::Current();
    patch(caches.topLeaderboards);
    patch(caches.centerLeaderboards);
}

} // namespace

Task<> Leaderboard::UpdateUserData(QString leaderboardId, QString metadata) {
    return UpdateUserData(Boards{leaderboardId}, metadata);
}

Task<> Leaderboard::UpdateUserData(Boards leaderboardIds, QString metadata) {
    // Empty metadata stops the whole call, so the name is not sent either; `UpdateName()` is there
    // for a change of name alone.
    if (metadata.isEmpty())
        co_return;
    // Done before the request, so that the page can show the change without waiting. It covers the
    // cached lists of every board, not just the ones named in the call.
    PatchData([&](Cache& cache) {
        UpdateMetadataLocally(cache, metadata);
        UpdateNameLocally(cache);
    });
    // One board uses the call for a single id; any other number goes out as one request with the
    // list.
    if (leaderboardIds.size() == 1)
        co_await LeaderboardRestAPI::UpdateDataAsync(UserData::UserId(), leaderboardIds.front(),
                                                     UserData::UserName(), metadata);
    else
        co_await LeaderboardRestAPI::UpdateDataAsync(UserData::UserId(), leaderboardIds,
                                                     UserData::UserName(), metadata);
}

Task<> Leaderboard::UpdateMetaData(QString leaderboardId, QString metadata) {
    return UpdateMetaData(Boards{leaderboardId}, metadata);
}

Task<> Leaderboard::UpdateMetaData(Boards leaderboardIds, QString metadata) {
    // Empty metadata would overwrite the cached own rows, so nothing is patched or sent.
    if (metadata.isEmpty())
        co_return;
    PatchData([&](Cache& cache) { UpdateMetadataLocally(cache, metadata); });
    if (leaderboardIds.size() == 1)
        co_await LeaderboardRestAPI::UpdateMetadataAsync(UserData::UserId(), leaderboardIds.front(),
                                                         metadata);
    else
        co_await LeaderboardRestAPI::UpdateMetadataAsync(UserData::UserId(), leaderboardIds,
                                                         metadata);
}

Task<> Leaderboard::UpdateName(QString leaderboardId) {
    return UpdateName(Boards{leaderboardId});
}

Task<> Leaderboard::UpdateName(Boards leaderboardIds) {
    // The name is read from `UserData` here and again for the request, so it has to be changed
    // there before this is called.
    PatchData([&](Cache& cache) { UpdateNameLocally(cache); });
    if (leaderboardIds.size() == 1)
        co_await LeaderboardRestAPI::UpdateNameAsync(UserData::UserId(), leaderboardIds.front(),
                                                     UserData::UserName());
    else
        co_await LeaderboardRestAPI::UpdateNameAsync(UserData::UserId(), leaderboardIds,
                                                     UserData::UserName());
}

void Leaderboard::UpdateMetadataLocally(Cache& cache, const QString& metadata) {
    for (auto& [key, entry] : cache) {
        // Entries without data are passed over, as are lists on which the user has no row.
        if (HoldsRows(entry) && entry->data->playerScore)
            entry->data->playerScore->UpdateMetadata(metadata);
    }
}

void Leaderboard::UpdateNameLocally(Cache& cache) {
    const QString name = UserData::UserName();
    for (auto& [key, entry] : cache) {
        if (HoldsRows(entry) && entry->data->playerScore)
            entry->data->playerScore->UpdateUserName(name);
    }
}

// Empties the entry in place instead of erasing it, so callers waiting on it and the read under
// way stay on the same object. An unknown key is ignored.
void Leaderboard::ClearLearderboard(Cache& cache, const QString& key) {
    if (const LeaderboardDataPtr entry = Find(cache, key))
        entry->Clear();
}

// Forgets the lists of one board for all spans, for both the current and the last period. The
// range lists go for every board, since their keys are not sorted out by board here.
void Leaderboard::RemoveAllCached(const QString& leaderboardId) {
    LeaderboardCaches& caches = LeaderboardCaches::Current();
    for (const LeaderboardTimespan span : kSpans) {
        ClearLearderboard(caches.topLeaderboards, ToId(leaderboardId, SpanName(span), "0"));
        ClearLearderboard(caches.lastTopLeaderboards, ToId(leaderboardId, SpanName(span), "0"));
        // Every row count, and not only those that have loaded: the first centred list of a
        // count may be on its way, with an answer from before the score.
        for (int count = 1; count <= kMaxCenterRow; ++count) {
            const QString key = ToId(leaderboardId, SpanName(span), QString::number(count));
            ClearLearderboard(caches.centerLeaderboards, key);
            ClearLearderboard(caches.lastCenterLeaderboards, key);
        }
    }
    // A load in flight still wakes its waiters; its answer is dropped.
    for (auto& [key, entry] : caches.byRangeLeaderboards)
        ++entry->generation;
    // These entries are erased and not just emptied, so a later call makes a fresh one and does
    // not wait for an outdated read.
    caches.byRangeLeaderboards.clear();
}

} // namespace zemko
