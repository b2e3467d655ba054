#pragma once

#include "platform/base/error.h"
#include "platform/base/json.h"

#include <any>
#include <memory>
#include <optional>

namespace zemko {

/// The period of a board. The numbers go on the wire.
enum class LeaderboardTimespan { Daily = 1, Weekly = 2, AllTime = 3 };
BOOST_DESCRIBE_ENUM(LeaderboardTimespan, Daily, Weekly, AllTime)

/// The running period, or the one before it.
enum class LeaderboardTimeForm { Current = 0, Last = 1 };
BOOST_DESCRIBE_ENUM(LeaderboardTimeForm, Current, Last)

enum class PageDirection { Forward = 1, Backward = 2 };
BOOST_DESCRIBE_ENUM(PageDirection, Forward, Backward)

/// One row of a board. The score takes all 64 bits, and is read exactly.
class LeaderboardScore {
public:
    LeaderboardScore() = default;
    LeaderboardScore(QString userId, QString userName, quint64 value, QString metadata)
        : userId(std::move(userId)),
          userName(std::move(userName)),
          value(value),
          metadata(std::move(metadata)) {}

    const QString& UserId() const { return userId; }
    const QString& UserName() const { return userName; }
    quint64 Value() const { return value; }
    int Rank() const { return rank; }
    const QString& Metadata() const { return metadata; }

    /// These replace their field only; the parsed metadata stays as it was.
    void UpdateRank(int newRank) { rank = newRank; }
    void UpdateUserName(const QString& name) { userName = name; }
    void UpdateMetadata(const QString& text) { metadata = text; }

    /// Rank, user id and score.
    QString ToString() const;

    /// The metadata parsed as a T on the first call, and the same object on every later one. Null
    /// when there is nothing to parse; throws when an earlier call asked for another type.
    template <class T>
    std::shared_ptr<const T> GetMetaObject() const {
        if (!metaObject.has_value()) {
            std::shared_ptr<const T> parsed;
            if (!metadata.isEmpty()) {
                try {
                    parsed = std::make_shared<const T>(Json::Deserialize<T>(metadata.toUtf8()));
                } catch (const Json::ParseError&) {
                }
            }
            metaObject = parsed;
        }
        if (const auto* kept = std::any_cast<std::shared_ptr<const T>>(&metaObject))
            return *kept;
        throw Error("The metadata was read as another type");
    }

    friend bool operator==(const LeaderboardScore& a, const LeaderboardScore& b) {
        return a.userId == b.userId && a.userName == b.userName && a.value == b.value &&
               a.rank == b.rank && a.metadata == b.metadata;
    }

private:
    QString userId;
    QString userName;
    quint64 value = 0;
    int rank = -1;
    QString metadata;
    mutable std::any metaObject;

    BOOST_DESCRIBE_CLASS(LeaderboardScore, (), (), (), (userId, userName, value, rank, metadata))
};

/// The answer of every read. A request that failed reads as code -1.
struct LeaderboardDataInternal {
    int code = 0;
    std::vector<LeaderboardScore> scores;
    std::optional<LeaderboardScore> playerScore;
    /// The rows that the whole list holds; -1 when not given.
    int maxRange = -1;

    static LeaderboardDataInternal Failed() { return {.code = -1}; }
};
BOOST_DESCRIBE_STRUCT(LeaderboardDataInternal, (), (code, scores, playerScore, maxRange))

/// Where the next page of a cached list begins.
class ScorePageToken {
public:
    ScorePageToken() = default;
    ScorePageToken(QString leaderboardId, LeaderboardTimespan timespan, PageDirection direction,
                   int markedRow)
        : leaderboardId(std::move(leaderboardId)),
          timespan(timespan),
          direction(direction),
          MarkedRow(markedRow) {}

    const QString& LeaderboardId() const { return leaderboardId; }
    LeaderboardTimespan Timespan() const { return timespan; }
    PageDirection Direction() const { return direction; }

private:
    QString leaderboardId;
    LeaderboardTimespan timespan = LeaderboardTimespan::Daily;
    PageDirection direction = PageDirection::Forward;

public:
    int MarkedRow = 0;
};

} // namespace zemko
