/*
 * Turns each leaderboard call into one web request: the load methods go through Read as GET
 * queries, the reports and updates through Write as encrypted POST forms. The public methods only
 * pick the action and lay out its fields; the address check, the transport and the error handling
 * sit in those two helpers. Both helpers catch every std::exception, so a caller learns of a
 * failed load from the answer itself, while a failed write ends like a successful one. Nothing is
 * cached here.
 */
#include "framework/features/leaderboard/leaderboard_rest_api.h"

#include "framework/core/net/rest_api.h"
#include "framework/core/settings/global_config.h"

namespace zemko {
namespace {

/// Fixed at the first request, so that a later change of profile does not move the client.
struct Endpoint : Service<Endpoint> {
    Endpoint()
        : url(GlobalConfig::Ins().LeaderboardURL()), xxteakey(LeaderboardSettings::Ins().formKey) {
        // An empty address stays empty, which is how Read and Write recognise that none is
        // configured. The closing slash is needed because GetRequestUrl appends the action with no
        // separator.
        if (!url.isEmpty())
            url += "/leaderboard/";
    }

    QString url;
    QString xxteakey;
};

// Enums travel as their underlying numbers, so renumbering an enumerator changes what the server
// is asked for.
int Number(auto value) {
    return static_cast<int>(value);
}

// The arguments are taken by value so that the coroutine owns them across the wait for the
// response, when the caller's temporaries may be gone.
Task<LeaderboardDataInternal> Read(QString action, PairList queries) {
    try {
        if (Endpoint::Ins().url.isEmpty())
            throw Error("No leaderboard address");
        const QString body =
            co_await RestAPI::GET(LeaderboardRestAPI::GetRequestUrl(action), queries);
        const QJsonValue json = Json::Parse(body.toUtf8());
        LeaderboardDataInternal answer;
        // A body such as "null" would read as a success with nothing in it.
        if (!json.isObject() || !Json::ReadInto(json, answer))
            throw Error("Not a leaderboard answer");
        co_return answer;
    } catch (const std::exception&) {
        // A missing address, a failed request and an unusable body all end here as the same
        // answer. The cause is lost, so callers can only test whether the load failed.
        co_return LeaderboardDataInternal::Failed();
    }
}

/// Only these three actions report their failures.
Task<> Write(QString action, PairList fields) {
    try {
        if (Endpoint::Ins().url.isEmpty())
            throw Error("No leaderboard address");
        // The key comes from the same Endpoint as the address, so the two stay a pair for the
        // whole run.
        const FormFields form =
            WebRequestBuilder::BuilFormWithEncryptByKey(Endpoint::Ins().xxteakey, fields);
        co_await RestAPI::POST(LeaderboardRestAPI::GetRequestUrl(action), form);
    } catch (const std::exception& error) {
        // The exception goes no further for any action. A failed kUpdateNames leaves a log line, a
        // failed kReportScoresV3 leaves nothing, and in both cases the awaiting caller carries on
        // normally.
        if (action == LeaderboardRestAPI::kReportScoreV3 ||
            action == LeaderboardRestAPI::kUpdateName || action == LeaderboardRestAPI::kUpdateNames)
            Log::Error(error.what());
    }
}

FormValue Metadata(const std::optional<QString>& metadata) {
    // The metadata field is thus part of every report, even when the caller gave none.
    return metadata.value_or(QString(""));
}

} // namespace

QString LeaderboardRestAPI::GetRequestUrl(const QString& action) {
    return Endpoint::Ins().url + action;
}

// With game id "g1", board "daily" becomes "g1:daily". Pass the plain board id, since converting
// twice would add the prefix twice. Unlike the address, the game id is read afresh on each call.
QString LeaderboardRestAPI::ToServerId(const QString& leaderboardId) {
    return GlobalConfig::Ins().gameId + ':' + leaderboardId;
}

// Keeps order and duplicates; an empty list stays empty.
QStringList LeaderboardRestAPI::ToServerId(const Boards& leaderboardIds) {
    QStringList ids;
    for (const QString& id : leaderboardIds)
        ids.append(ToServerId(id));
    return ids;
}

Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadTopScores(QString userId,
                                                                QString leaderboardId,
                                                                LeaderboardTimespan timeSpan,
                                                                LeaderboardTimeForm timeForm,
                                                                int maxRow) {
    // The list alternates names and values, so a new field must be added as a pair.
    return Read(kLoadTopScores, {"id", ToServerId(leaderboardId), "userId", userId, "timeSpan",
                                 Number(timeSpan), "timeForm", Number(timeForm), "maxRow", maxRow});
}

// Board and timespan come from the token, but the time form does not: the caller must pass the one
// used for the first page, or the rows belong to another list. A token with MarkedRow 25 and a
// maxRow of 25 asks for at most 25 rows starting from row 25.
Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadMoreScore(QString userId,
                                                                ScorePageToken nextPageToken,
                                                                LeaderboardTimeForm timeForm,
                                                                int maxRow) {
    return Read(kLoadMoreScores,
                {"id", ToServerId(nextPageToken.LeaderboardId()), "userId", userId, "timeSpan",
                 Number(nextPageToken.Timespan()), "timeForm", Number(timeForm), "fromRow",
                 nextPageToken.MarkedRow, "maxRow", maxRow});
}

Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadCenterScores(QString userId,
                                                                   QString leaderboardId,
                                                                   LeaderboardTimespan timeSpan,
                                                                   LeaderboardTimeForm timeForm,
                                                                   int maxRow) {
    return Read(kLoadCenterScores,
                {"id", ToServerId(leaderboardId), "userId", userId, "timeSpan", Number(timeSpan),
                 "timeForm", Number(timeForm), "maxRow", maxRow});
}

Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadScores(QString leaderboardId,
                                                             LeaderboardTimespan timeSpan,
                                                             int fromRow, int maxRow) {
    // Neither user nor time form is sent, so the request is the same whoever is signed in.
    return Read(kLoadScores, {"id", ToServerId(leaderboardId), "timeSpan", Number(timeSpan),
                              "fromRow", fromRow, "maxRow", maxRow});
}

Task<LeaderboardDataInternal>
LeaderboardRestAPI::LoadScoresByRange(QString /*userId*/, QString leaderboardId, quint64 minScore,
                                      quint64 maxScore, int fromRow, int maxRow) {
    // There is no token for ranges. To page on, the caller repeats the same bounds with a higher
    // fromRow.
    return Read(kLoadRangeScores, {"id", ToServerId(leaderboardId), "minScore", minScore,
                                   "maxScore", maxScore, "fromRow", fromRow, "maxRow", maxRow});
}

Task<> LeaderboardRestAPI::ReportScoreAsync(QString userId, QString leaderboardId, quint64 score,
                                            std::optional<QString> metadata, bool isOverride) {
    return Write(kReportScoreV3, {"id", ToServerId(leaderboardId), "score", score, "userId", userId,
                                  "metadata", Metadata(metadata), "override", isOverride});
}

Task<> LeaderboardRestAPI::ReportScoreAsync(QString userId, Boards leaderboardIds, quint64 score,
                                            std::optional<QString> metadata, bool isOverride) {
    // One request carries all the boards, with the same score, metadata and override flag for
    // each.
    return Write(kReportScoresV3, {"ids", ToServerId(leaderboardIds), "score", score, "userId",
                                   userId, "metadata", Metadata(metadata), "override", isOverride});
}

namespace {

/// A row of no score, with its keys in the order of the row's fields (a JSON object would sort
/// them).
QString DataText(const QString& userId, const QString& userName, const QString& metadata) {
    // The three texts go into a single arg call, which fills all places in one pass. With chained
    // calls, a user id containing "%2" would have the name inserted into it. The template has no
    // quotes around its places because QuoteJson supplies them.
    return QString(R"({"userId":%1,"userName":%2,"value":0,"rank":-1,"metadata":%3})")
        .arg(QuoteJson(userId), QuoteJson(userName), QuoteJson(metadata));
}

} // namespace

Task<> LeaderboardRestAPI::UpdateDataAsync(QString userId, QString leaderboardId, QString userName,
                                           QString metadata) {
    // The row travels as JSON text inside one form field, with the user id both beside it and
    // within it.
    return Write(kUpdateData, {"id", ToServerId(leaderboardId), "userId", userId, "data",
                               DataText(userId, userName, metadata)});
}

Task<> LeaderboardRestAPI::UpdateDataAsync(QString userId, Boards leaderboardIds, QString userName,
                                           QString metadata) {
    return Write(kUpdateDatas, {"ids", ToServerId(leaderboardIds), "userId", userId, "data",
                                DataText(userId, userName, metadata)});
}

Task<> LeaderboardRestAPI::UpdateMetadataAsync(QString userId, QString leaderboardId,
                                               QString metadata) {
    // Sends the metadata as it stands, without the row and name that UpdateDataAsync wraps around
    // it.
    return Write(kUpdateMeta,
                 {"id", ToServerId(leaderboardId), "userId", userId, "metadata", metadata});
}

Task<> LeaderboardRestAPI::UpdateMetadataAsync(QString userId, Boards leaderboardIds,
                                               QString metadata) {
    return Write(kUpdateMetas,
                 {"ids", ToServerId(leaderboardIds), "userId", userId, "metadata", metadata});
}

Task<> LeaderboardRestAPI::UpdateNameAsync(QString userId, QString leaderboardId,
                                           QString userName) {
    return Write(kUpdateName,
                 {"id", ToServerId(leaderboardId), "userId", userId, "userName", userName});
}

Task<> LeaderboardRestAPI::UpdateNameAsync(QString userId, Boards leaderboardIds,
                                           QString userName) {
    return Write(kUpdateNames,
                 {"ids", ToServerId(leaderboardIds), "userId", userId, "userName", userName});
}

QString LeaderboardScore::ToString() const {
    // Rank 3, user "u7" and value 1200 give "3:u7:1200".
    return QString("%1:%2:%3").arg(rank).arg(userId).arg(value);
}

} // namespace zemko
