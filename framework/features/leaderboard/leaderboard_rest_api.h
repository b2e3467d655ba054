#pragma once

#include "framework/core/singleton.h"
#include "framework/features/leaderboard/leaderboard_score.h"
#include "platform/engine/task.h"

namespace zemko {

/// The leaderboard's own settings. The form key must be the server's.
struct LeaderboardSettings : SingletonScriptObject<LeaderboardSettings> {
    static constexpr auto kAssetName = "LeaderboardSettings";

    /// The XXTEA key of the write forms.
    QString formKey;
};
BOOST_DESCRIBE_STRUCT(LeaderboardSettings, (), (formKey))

/// The requests of the leaderboard server. Board ids are given without the game's prefix. A read
/// that fails answers code -1 and a write that fails is swallowed, so no task here ever throws.
/// The address and the key are taken once, at the first request.
class LeaderboardRestAPI {
public:
    static constexpr auto kLoadTopScores = "top";
    static constexpr auto kLoadMoreScores = "more";
    static constexpr auto kLoadCenterScores = "center";
    static constexpr auto kLoadScores = "scores";
    static constexpr auto kLoadRangeScores = "range-scores";
    static constexpr auto kReportScoreV3 = "report-v3";
    static constexpr auto kReportScoresV3 = "reports-v3";
    static constexpr auto kUpdateData = "update";
    static constexpr auto kUpdateDatas = "update-datas";
    static constexpr auto kUpdateMeta = "update-meta";
    static constexpr auto kUpdateMetas = "update-metas";
    static constexpr auto kUpdateName = "update-name";
    static constexpr auto kUpdateNames = "update-names";

    using Boards = QStringList;

    static QString GetRequestUrl(const QString& action);
    /// The game's id, ":" and the board's.
    static QString ToServerId(const QString& leaderboardId);
    static QStringList ToServerId(const Boards& leaderboardIds);

    static Task<LeaderboardDataInternal> LoadTopScores(QString userId, QString leaderboardId,
                                                       LeaderboardTimespan timeSpan,
                                                       LeaderboardTimeForm timeForm, int maxRow);
    /// The board, the span and the first row come from the token as it is now.
    static Task<LeaderboardDataInternal> LoadMoreScore(QString userId, ScorePageToken nextPageToken,
                                                       LeaderboardTimeForm timeForm, int maxRow);
    static Task<LeaderboardDataInternal> LoadCenterScores(QString userId, QString leaderboardId,
                                                          LeaderboardTimespan timeSpan,
                                                          LeaderboardTimeForm timeForm, int maxRow);
    static Task<LeaderboardDataInternal>
    LoadScores(QString leaderboardId, LeaderboardTimespan timeSpan, int fromRow, int maxRow);
    /// Scores of all time. The user id is not sent.
    static Task<LeaderboardDataInternal> LoadScoresByRange(QString userId, QString leaderboardId,
                                                           quint64 minScore, quint64 maxScore,
                                                           int fromRow, int maxRow);

    static Task<> ReportScoreAsync(QString userId, QString leaderboardId, quint64 score,
                                   std::optional<QString> metadata, bool isOverride);
    static Task<> ReportScoreAsync(QString userId, Boards leaderboardIds, quint64 score,
                                   std::optional<QString> metadata, bool isOverride);
    static Task<> UpdateDataAsync(QString userId, QString leaderboardId, QString userName,
                                  QString metadata);
    static Task<> UpdateDataAsync(QString userId, Boards leaderboardIds, QString userName,
                                  QString metadata);
    static Task<> UpdateMetadataAsync(QString userId, QString leaderboardId, QString metadata);
    static Task<> UpdateMetadataAsync(QString userId, Boards leaderboardIds, QString metadata);
    static Task<> UpdateNameAsync(QString userId, QString leaderboardId, QString userName);
    static Task<> UpdateNameAsync(QString userId, Boards leaderboardIds, QString userName);
};

} // namespace zemko
