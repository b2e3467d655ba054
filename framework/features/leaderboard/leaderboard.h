#pragma once

#include "framework/features/leaderboard/leaderboard_rest_api.h"

namespace zemko {

/// One cached list, shared by everyone who reads it.
class LeaderboardData {
public:
    bool Exist() const { return data.has_value(); }
    /// These three need the rows to be there.
    const std::optional<LeaderboardScore>& PlayerScore() const { return data.value().playerScore; }
    const std::vector<LeaderboardScore>& Scores() const { return data.value().scores; }
    int MaxRange() const { return data.value().maxRange; }

    /// The user's rank when this centred list last loaded; kept when the list is cleared.
    int lastRank = 0;
    /// A load is under way. Whoever asks meanwhile waits for it.
    bool requesting = false;
    std::optional<LeaderboardDataInternal> data;
    ScorePageToken prevPageToken;
    ScorePageToken nextPageToken;

private:
    friend class Leaderboard;
    friend struct LeaderboardCaches;

    /// Drops the rows and wakes nobody: the load in flight, if any, still settles its waiters.
    void Clear();
    /// Wakes those who wait for the load that has just settled, with the generation that it was
    /// asked for.
    void Settle(int asked);

    std::vector<Deferred<int>> waiters;
    /// Counts the clears, so that an answer to a request from before one is dropped.
    int generation = 0;
};
using LeaderboardDataPtr = std::shared_ptr<LeaderboardData>;

/// The leaderboard client of every screen. Each list is read from the server once and kept until
/// a submission clears it, or until another user signs in; a second reader of a list in flight
/// waits for the first request. Everything runs on the main thread, and the lists handed out are
/// copies.
class Leaderboard {
public:
    using Scores = std::vector<LeaderboardScore>;
    using Boards = QStringList;

    /// The page size of top and range lists, and the most rows of a centred list.
    static constexpr int kMaxRow = 25;
    static constexpr int kMaxCenterRow = 21;

    static QString ToId(const QString& leaderboardId, const QString& second, const QString& third);

    static Task<Scores> LoadTopScores(QString leaderboardId, LeaderboardTimespan timeSpan);
    static Task<Scores> LoadLastTopScores(QString leaderboardId, LeaderboardTimespan timeSpan);
    /// The running period's top list itself; without rows when it failed to load.
    static Task<LeaderboardDataPtr> GetLeaderboardAsync(QString leaderboardId,
                                                        LeaderboardTimespan timeSpan);
    /// The next page, which is also appended to the cached list. Empty once the list is whole.
    static Task<Scores> LoadMoreScores(QString leaderboardId, LeaderboardTimespan timeSpan);
    static Task<Scores> LoadMoreLastScores(QString leaderboardId, LeaderboardTimespan timeSpan);
    static bool HasAllScores(const QString& leaderboardId, LeaderboardTimespan timeSpan,
                             LeaderboardTimeForm timeForm);

    /// At most 21 rows around the user.
    static Task<Scores> LoadCenterScores(QString leaderboardId, LeaderboardTimespan timeSpan,
                                         int maxRow);
    static Task<Scores> LoadLastCenterScores(QString leaderboardId, LeaderboardTimespan timeSpan,
                                             int maxRow);

    /// Rows of all time whose scores lie in the range, both ends included.
    static Task<Scores> LoadScoresByRange(QString leaderboardId, quint64 minScore,
                                          quint64 maxScore);
    static Task<Scores> LoadMoreScoresByRange(QString leaderboardId, quint64 minScore,
                                              quint64 maxScore);
    static bool HasAllScoresByRange(const QString& leaderboardId, quint64 minScore,
                                    quint64 maxScore);

    /// Never cached.
    static Task<Scores> LoadScores(QString leaderboardId, LeaderboardTimespan timeSpan,
                                   int fromIndex, int limit);

    static Task<std::optional<LeaderboardScore>> LoadMyScore(QString leaderboardId,
                                                             LeaderboardTimespan timeSpan);
    static Task<std::optional<LeaderboardScore>> LoadMyLastScore(QString leaderboardId,
                                                                 LeaderboardTimespan timeSpan);
    static bool HaveMyScore(const QString& leaderboardId, LeaderboardTimespan timeSpan);
    static bool HaveMyLastScore(const QString& leaderboardId, LeaderboardTimespan timeSpan);
    /// The rank of the last centred load, also after a submission has cleared it; -1 when none.
    static int GetLastRank(const QString& leaderboardId, LeaderboardTimespan timeSpan);

    /// Starts the report and returns.
    static void SubmitScore(const QString& leaderboardId, quint64 score, bool isOverride = false);
    static Task<> SubmitScoreAsync(QString leaderboardId, quint64 score, QString metadata = {},
                                   bool isOverride = false);
    static Task<> SubmitScoreAsync(Boards leaderboardIds, quint64 score, QString metadata = {},
                                   bool isOverride = false);
    static Task<> UpdateUserData(QString leaderboardId, QString metadata);
    static Task<> UpdateUserData(Boards leaderboardIds, QString metadata);
    static Task<> UpdateMetaData(QString leaderboardId, QString metadata);
    static Task<> UpdateMetaData(Boards leaderboardIds, QString metadata);
    /// Throws for a null object, and sends nothing.
    template <class Board, Json::Record T>
    static Task<> UpdateMetaData(Board leaderboards, const T* metadata) {
        if (!metadata)
            throw Error("Metadata object must be not null");
        return UpdateMetaData(std::move(leaderboards),
                              QString::fromUtf8(Json::Serialize(*metadata)));
    }
    static Task<> UpdateName(QString leaderboardId);
    static Task<> UpdateName(Boards leaderboardIds);

    /// Clears the board's top and centred lists, and every board's range lists.
    static void RemoveAllCached(const QString& leaderboardId);

private:
    using Cache = std::map<QString, LeaderboardDataPtr>;

    static Task<LeaderboardDataPtr> _LoadTopScores(QString leaderboardId, Cache* cache,
                                                   LeaderboardTimespan timeSpan,
                                                   LeaderboardTimeForm timeForm, int maxRow);
    static Task<Scores> _LoadMoreScores(QString leaderboardId, Cache* cache,
                                        LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm,
                                        int maxRow);
    static Task<LeaderboardDataPtr> _LoadLeaderboardCenter(QString leaderboardId, Cache* cache,
                                                           LeaderboardTimespan timeSpan,
                                                           LeaderboardTimeForm timeForm,
                                                           int maxRow);
    static Task<std::optional<LeaderboardScore>>
    _LoadMyScoreAsync(Cache* cache, QString leaderboardId, LeaderboardTimespan timeSpan);
    static bool _CheckHaveMyScore(Cache& cache, const QString& leaderboardId,
                                  LeaderboardTimespan timeSpan);
    /// Reads `entry` with `read` unless it holds rows; whoever asks while a read is on its way
    /// waits for that one. `keep` stores an answer, unless it failed. An answer to a request from
    /// before the entry was cleared is dropped, and those who asked before the clear get none; one
    /// who asks after it while that answer is on its way reads the list again, so that nobody is
    /// handed a list from before the clear that came before their ask, nor none in its place.
    static Task<> Fill(LeaderboardDataPtr entry,
                       std::function<Task<LeaderboardDataInternal>()> read,
                       std::function<void(LeaderboardDataInternal&)> keep);
    /// Adds a further page of rows to `entry`, unless its rows were cleared while the page was on
    /// its way, and moves the next page's start on by `pageRows`. A failed page ends the list where
    /// it stands. Gives what `entry` holds when the page was added, else null.
    static LeaderboardDataInternal* AppendPage(const LeaderboardDataPtr& entry, int generation,
                                               const LeaderboardDataInternal& page, int pageRows);
    /// Clears the boards again once `report` has been answered: a list read while the score was on
    /// its way is the board from before it.
    static Task<> ClearOnceAnswered(Boards leaderboardIds, Task<> report);
    static void ClearLearderboard(Cache& cache, const QString& key);
    static void UpdateMetadataLocally(Cache& cache, const QString& metadata);
    static void UpdateNameLocally(Cache& cache);

    friend struct LeaderboardCaches;
};

} // namespace zemko
