/*
 * Serves score boards over HTTP, mixing stored player scores with invented rivals. For a read,
 * Ranking builds the sorted and numbered board of one span and period, and Page cuts out the
 * wanted rows. A write arrives enciphered, and Write runs one change per named board inside a
 * transaction. The two sides meet in the tables scores and score_players, which are joined on
 * board and user, so a score shows only once its player row exists. AddLeaderboard ties the routes
 * to one Leaderboard made by the host.
 */
#include "platform/base/random_source.h"
#include "services/generators/words.h"
#include "services/host/form.h"
#include "services/settings.h"
#include "services/web/web_services.h"

namespace zemko::services {
namespace {

// The numbers are both the values of "timeSpan" in a query and those stored in the span column, so
// renumbering would orphan stored scores.
enum class Span { Daily = 1, Weekly = 2, AllTime = 3 };

// Rows are built by position, so the order of the fields matters. The rank stays 0 until Ranking
// has sorted the board.
struct Row {
    QString userId;
    QString userName;
    quint64 value = 0;
    int rank = 0;
    QString metadata;
};
BOOST_DESCRIBE_STRUCT(Row, (), (userId, userName, value, rank, metadata))

using Rows = std::vector<Row>;

/// A hundred made-up players, so that no board is ever empty.
Rows Rivals(const QString& board, Span span, qint64 period) {
    static const QStringList first =
        QString("Amber Brave Cosmic Dusty Lucky Misty Noble Quiet Sunny Swift").split(' ');
    static const QStringList second =
        QString("Badger Comet Falcon Fox Heron Lynx Otter Panda Sailor Wolf").split(' ');
    // The same board and period give the same seed, so the rivals keep their scores from one
    // request to the next.
    RandomSource random(SeedOf(board) + period);
    const int best = span == Span::Daily ? 1000 : span == Span::Weekly ? 5000 : 50000;
    Rows rows;
    for (const QString& adjective : first) {
        for (const QString& noun : second)
            rows.push_back({"rival-" + QString::number(rows.size() + 1), adjective + ' ' + noun,
                            static_cast<quint64>(random.Int(best / 100, best))});
    }
    return rows;
}

qint64 PositionOf(const Rows& rows, const Form& query) {
    return std::ranges::find(rows, query.Optional("userId"), &Row::userId) - rows.begin();
}

Response Page(const Rows& rows, const Form& query, qint64 fromRow) {
    QJsonArray scores;
    // With 100 rows, a fromRow of 90 and a maxRow of 20, the end is 100 rather than 110, and ten
    // rows go out.
    const qint64 end = std::min<qint64>(std::ssize(rows), fromRow + query.Number<int>("maxRow"));
    for (qint64 index = fromRow; index < end; ++index)
        scores.append(Json::Write(rows[index]));
    QJsonObject answer{
        {"code", 0}, {"scores", scores}, {"maxRange", static_cast<qint64>(rows.size())}};
    // The user's own row is sought in the whole list, so it is sent even when it lies outside the
    // page.
    if (const qint64 own = PositionOf(rows, query); own < std::ssize(rows))
        answer.insert("playerScore", Json::Write(rows[own]));
    return Response::Json(answer);
}

class Leaderboard {
public:
    using Change = void (Leaderboard::*)(const QString& board, const QString& userId, const Form&);

    explicit Leaderboard(Host& host)
        : host(host), formKey(Settings::Load(host.options).leaderboardKey) {
        // Scores are text, since they may need all 64 bits.
        host.store.Execute(
            "CREATE TABLE IF NOT EXISTS scores (board TEXT, span INTEGER, period INTEGER, user "
            "TEXT, value TEXT, PRIMARY KEY (board, span, period, user))");
        host.store.Execute("CREATE TABLE IF NOT EXISTS score_players (board TEXT, user TEXT, name "
                           "TEXT, metadata TEXT, PRIMARY KEY (board, user))");
    }

    Response Top(const Form& query) { return Page(Ranking(query), query, 0); }
    Response From(const Form& query) {
        return Page(Ranking(query), query, query.Number<int>("fromRow"));
    }

    /// Around the user's row, or from the top when there is none.
    Response Centre(const Form& query) {
        const Rows rows = Ranking(query);
        const qint64 own = PositionOf(rows, query);
        const qint64 count = query.Number<int>("maxRow");
        // Kept at 0 or above, as std::clamp needs its bounds in order. With 100 rows and a maxRow
        // of 10 the last start is 90, so a user at index 98 gets rows 90 to 99, not a short page
        // from 93.
        const qint64 lastStart = std::max<qint64>(0, std::ssize(rows) - count);
        return Page(rows, query,
                    own == std::ssize(rows) ? 0
                                            : std::clamp<qint64>(own - count / 2, 0, lastStart));
    }

    /// Of all time, with both ends included.
    Response Range(const Form& query) {
        Rows rows = Ranking(query.Text("id"), Span::AllTime, 0);
        const auto min = query.Number<quint64>("minScore");
        const auto max = query.Number<quint64>("maxScore");
        // Ranks were given before this, so they remain places on the full board, while maxRange
        // counts just the rows left.
        std::erase_if(rows, [&](const Row& row) { return row.value < min || row.value > max; });
        return Page(rows, query, query.Number<int>("fromRow"));
    }

    Response Write(Change change, const Request& request) {
        const Form form = Form::Decipher(request, formKey);
        const QStringList boards = form.Has("ids")
                                       ? Json::Deserialize<QStringList>(form.Text("ids").toUtf8())
                                       : QStringList{form.Text("id")};
        const QString userId = form.Text("userId");
        host.store.Transact([&](Database& database) {
            for (const QString& board : boards) {
                // The name and metadata setters are plain updates and need this row to exist. An
                // existing one keeps its name.
                database.Execute("INSERT OR IGNORE INTO score_players VALUES (?, ?, '', '')",
                                 {board, userId});
                (this->*change)(board, userId, form);
            }
        });
        return Response::Json(QJsonObject{{"code", 0}});
    }

    /// Each period keeps the best score, unless "override" is set.
    void Report(const QString& board, const QString& userId, const Form& form) {
        const auto score = form.Number<quint64>("score");
        for (const Span span : {Span::Daily, Span::Weekly, Span::AllTime}) {
            const qint64 period = CurrentPeriod(span);
            const auto best = host.store.Text(
                "SELECT value FROM scores WHERE board = ? AND span = ? AND period = ? AND user = ?",
                {board, int(span), period, userId});
            // The stored text is compared as a number, since "900" would sort above "1000" as
            // text. An equal score without "override" writes nothing, so the row keeps its rowid
            // and its place among ties.
            if (!best || score > best->toULongLong() || form.Flag("override"))
                host.store.Execute("REPLACE INTO scores VALUES (?, ?, ?, ?, ?)",
                                   {board, int(span), period, userId, QString::number(score)});
        }
        if (!form.Optional("metadata").isEmpty())
            SetMetadata(board, userId, form);
    }

    void SetName(const QString& board, const QString& userId, const Form& form) {
        host.store.Execute("UPDATE score_players SET name = ? WHERE board = ? AND user = ?",
                           {form.Text("userName"), board, userId});
    }

    void SetMetadata(const QString& board, const QString& userId, const Form& form) {
        host.store.Execute("UPDATE score_players SET metadata = ? WHERE board = ? AND user = ?",
                           {form.Text("metadata"), board, userId});
    }

    void SetData(const QString& board, const QString& userId, const Form& form) {
        // Only the name and metadata are taken from the row; a value or rank in it is ignored.
        // They go into a Form because both setters read from one.
        const auto row = Json::Deserialize<Row>(form.Text("data").toUtf8());
        const Form fields({{"userName", row.userName}, {"metadata", row.metadata}});
        SetName(board, userId, fields);
        SetMetadata(board, userId, fields);
    }

private:
    /// Days begin at midnight UTC, and weeks on Monday.
    qint64 CurrentPeriod(Span span) const {
        const qint64 day = host.clock.Now().date().toJulianDay();
        // Julian day 0 was a Monday, so dividing by 7 changes the week on Mondays: day 2460311 is
        // 7 * 351473 and opens week 351473. All time is the single period 0.
        return span == Span::Daily ? day : span == Span::Weekly ? day / 7 : 0;
    }

    Rows Ranking(const Form& query) {
        const auto span = static_cast<Span>(query.Number("timeSpan", 1, 3));
        // For all time a "timeForm" of 1 has no effect, since period -1 would hold no scores.
        // Otherwise the bool subtracts 1 below, which steps back one day or one week.
        const bool previous =
            query.Has("timeForm") && query.Number("timeForm", 0, 1) == 1 && span != Span::AllTime;
        return Ranking(query.Text("id"), span, CurrentPeriod(span) - previous);
    }

    Rows Ranking(const QString& board, Span span, qint64 period) {
        Rows rows = Rivals(board, span, period);
        host.store.Transact([&](Database& database) {
            database.ForEach(
                "SELECT user, name, value, metadata FROM scores JOIN score_players USING (board, "
                "user) WHERE board = ? AND span = ? AND period = ? ORDER BY scores.rowid",
                {board, int(span), period}, [&](const SqlRow& row) {
                    rows.push_back(
                        {row.Text(0), row.Text(1), row.Text(2).toULongLong(), 0, row.Text(3)});
                });
        });
        // Stable, so equal scores keep the order they were added in: rivals first, then users by
        // rowid. Ties still get ranks of their own, so 900, 900, 800 become 1, 2, 3.
        std::ranges::stable_sort(rows, std::greater(), &Row::value);
        for (int rank = 0; Row & row : rows)
            row.rank = ++rank;
        return rows;
    }

    Host& host;
    const QString formKey;
};

} // namespace

void AddLeaderboard(Host& host) {
    Leaderboard* boards = &host.Make<Leaderboard>();
    const auto read = [&](const QString& name, auto action) {
        // The handler runs after this function has returned, so it copies the pointer and the
        // action instead of referring to them.
        host.router.Get("/leaderboard/" + name, [=](const Request& request) {
            return (boards->*action)(Form(request.Query()));
        });
    };
    read("top", &Leaderboard::Top);
    read("more", &Leaderboard::From);
    read("scores", &Leaderboard::From);
    read("center", &Leaderboard::Centre);
    read("range-scores", &Leaderboard::Range);

    const auto write = [&](const QStringList& names, Leaderboard::Change change) {
        for (const QString& name : names)
            host.router.Post("/leaderboard/" + name,
                             std::bind_front(&Leaderboard::Write, boards, change));
    };
    // Both names lead to one handler, as Write tells a batch by its "ids" field.
    write({"report-v3", "reports-v3"}, &Leaderboard::Report);
    write({"update", "update-datas"}, &Leaderboard::SetData);
    write({"update-meta", "update-metas"}, &Leaderboard::SetMetadata);
    write({"update-name", "update-names"}, &Leaderboard::SetName);
}

} // namespace zemko::services
