#include "services/cloud/cloud_services.h"

namespace zemko::services {
namespace {

enum class Period { Second, Day, Week, Month };

const QDate kFirstSeason(2024, 1, 1);
constexpr int kSeasonDays = 30;

int RequireInt(const QJsonValue& value) {
    int number = 0;
    if (!Json::ReadInto(value, number))
        throw HttpError(400, "Expected a whole number");
    return number;
}

/// The callable functions. Their days begin at this machine's midnight.
class Functions {
public:
    explicit Functions(Host& host) : host(host) {
        host.store.Execute("CREATE TABLE IF NOT EXISTS deadlines (user TEXT, id INTEGER, due "
                           "INTEGER, PRIMARY KEY (user, id))");
        AddTimerFunction("pushseconds",
                         std::bind_front(&Functions::PushMany, this, Period::Second));
        AddTimerFunction("pushdays", std::bind_front(&Functions::PushMany, this, Period::Day));
        AddTimerFunction("pushweek",
                         std::bind_front(&Functions::PushOne, this, Period::Week, "week"));
        AddTimerFunction("pushmonth",
                         std::bind_front(&Functions::PushOne, this, Period::Month, "month"));
        AddTimerFunction("get", std::bind_front(&Functions::Get, this));
        AddTimerFunction("gets",
                         [this](const QString& user, const QJsonValue&) { return GetAll(user); });
        AddTimerFunction("delete", [&host](const QString& user, const QJsonValue&) {
            host.store.Execute("DELETE FROM deadlines WHERE user = ?", {user});
            return QJsonObject();
        });

        Add("arena-get", [this](const QString&, const QJsonValue&) { return Season(); });

        // Apple is not asked: any code is good.
        Add("apple-getRefreshToken", [](const QString&, const QJsonValue& data) {
            return data["code"].toString().isEmpty()
                       ? QJsonObject{{"result", 1}}
                       : QJsonObject{{"result", 0}, {"refresh_token", RandomId()}};
        });
        Add("apple-revokeToken", [](const QString&, const QJsonValue& data) {
            return QJsonObject{{"result", data["code"].toString().isEmpty() ? 1 : 0}};
        });
    }

private:
    using Function = std::function<QJsonValue(const QString& user, const QJsonValue& data)>;

    void Add(const QString& name, Function function) {
        host.router.Post("/functions/" + name, [this, function](const Request& request) {
            const QString user = host.tokens.Verify(request).userId;
            const QJsonValue data = request.JsonBody().value("data");
            const QJsonValue result =
                host.store.Transact([&](Database&) { return function(user, data); });
            return Response::Json(QJsonObject{{"result", QString::fromUtf8(Json::Print(result))}});
        });
    }

    void AddTimerFunction(const QString& name, Function function) {
        Add("syncdate-" + name, [function](const QString& user, const QJsonValue& data) {
            if (data["key"] != user)
                throw HttpError(403, "The key is not the signed-in user's id");
            return function(user, data);
        });
    }

    QJsonValue PushMany(Period period, const QString& user, const QJsonValue& data) {
        const QJsonArray ids = data["ids"].toArray();
        const QJsonArray counts = data["values"].toArray();
        if (ids.size() != counts.size())
            throw HttpError(400, "Expected as many values as ids");
        QJsonArray answers;
        for (qsizetype index = 0; index < ids.size(); ++index)
            answers.append(Push(user, RequireInt(ids[index]), period, RequireInt(counts[index])));
        return answers;
    }

    QJsonValue PushOne(Period period, const QString& countKey, const QString& user,
                       const QJsonValue& data) {
        return Push(user, RequireInt(data["id"]), period, RequireInt(data[countKey]));
    }

    QJsonObject Push(const QString& user, int id, Period period, int count) {
        const QDateTime now = host.clock.Now().toLocalTime();
        const QDateTime due =
            period == Period::Second ? now.addSecs(count)
            : period == Period::Month
                ? now.date().addMonths(count).startOfDay()
                : now.date().addDays(period == Period::Week ? 7LL * count : count).startOfDay();
        if (!due.isValid())
            throw HttpError(400, "The deadline is out of range");
        host.store.Execute("REPLACE INTO deadlines VALUES (?, ?, ?)",
                           {user, id, due.toMSecsSinceEpoch()});
        return {{"id", id}, {"seconds", now.msecsTo(due) / 1000.0}};
    }

    QJsonValue Get(const QString& user, const QJsonValue& data) {
        const QJsonValue seconds = GetAll(user).value(QString::number(RequireInt(data["id"])));
        return seconds.isUndefined() ? QJsonObject() : QJsonObject{{"seconds", seconds}};
    }

    QJsonObject GetAll(const QString& user) {
        const qint64 now = host.clock.Now().toMSecsSinceEpoch();
        QJsonObject secondsById;
        host.store.Transact([&](Database& database) {
            database.ForEach("SELECT id, due FROM deadlines WHERE user = ?", {user},
                             [&](const SqlRow& row) {
                                 secondsById.insert(row.Text(0), (row.Integer(1) - now) / 1000.0);
                             });
        });
        return secondsById;
    }

    QJsonObject Season() const {
        const QDateTime now = host.clock.Now().toLocalTime();
        const qint64 season = std::max(kFirstSeason.daysTo(now.date()), 0LL) / kSeasonDays + 1;
        const QDateTime end = kFirstSeason.addDays(season * kSeasonDays).startOfDay();
        return {{"season", season}, {"seconds", now.msecsTo(end) / 1000.0}};
    }

    Host& host;
};

} // namespace

void AddFunctions(Host& host) {
    host.Make<Functions>();
}

} // namespace zemko::services
