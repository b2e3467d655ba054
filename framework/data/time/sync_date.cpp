/*
 * Sends deadline requests to cloud functions and turns the JSON text they answer with into
 * seconds. Pushes of seconds and days first wait in a shared table, and one timer empties it with
 * a SendBatch() for each function and key. The other pushes and the queries go straight through
 * Ask(), while a deletion uses Call() alone because its answer is not read. A failure reaches the
 * callers as an exception in their tasks.
 */
#include "framework/data/time/sync_date.h"

#include "framework/core/settings/global_config.h"
#include "platform/base/json.h"
#include "platform/ports/cloud/cloud_functions.h"

namespace zemko {
namespace {

constexpr double kBatchSeconds = 0.05;

struct PushRequest {
    int id;
    int value;
    Deferred<double> result;
};

struct RequestResponse {
    int id = 0;
    double seconds = 0;
};
BOOST_DESCRIBE_STRUCT(RequestResponse, (), (id, seconds))

struct Deadline {
    double seconds = -1;
};
BOOST_DESCRIBE_STRUCT(Deadline, (), (seconds))

struct State : Service<State> {
    /// By function and key.
    OrderedMap<std::pair<QString, QString>, std::vector<PushRequest>> pushRequests;
    Timer sender;
};

Task<QJsonValue> Call(const QString& function, const QString& logLine, const QJsonObject& payload) {
    if (GlobalConfig::Ins().VerboseLog())
        Log::Info(logLine);
    return CloudFunctions::Ins().Call(function, payload);
}

/// The functions answer with a text that holds JSON.
template <class Answer>
Task<Answer> Ask(QString function, QString logLine, QJsonObject payload) {
    // The call stands outside the try block, so its own failure passes to the caller without the
    // log line below.
    const QJsonValue text = co_await Call(function, logLine, payload);
    try {
        const QJsonValue json = Json::Parse(text.toString().toUtf8());
        Answer answer;
        Json::Reader reader;
        reader.Read(json, answer);
        // One noted problem is enough to reject the whole answer, so no caller gets a half-filled
        // one. The first problem becomes the message, or the default text when a null left none.
        if (json.isNull() || !reader.Problems().isEmpty())
            throw Json::ParseError(reader.Problems().value(0, "the answer is null"));
        co_return answer;
    } catch (const Json::ParseError& error) {
        Log::Error(function + ": " + error.Message());
        throw;
    }
}

Task<double> AskSeconds(QString function, QString logLine, QJsonObject payload) {
    co_return (co_await Ask<Deadline>(function, logLine, payload)).seconds;
}

// The arrays run in parallel: pushes of 60 for id 3 and 90 for id 5 give ids [3, 5] and values
// [60, 90]. The parameters are taken by value because the coroutine outlives the timer callback
// that starts it.
Task<> SendBatch(QString function, QString key, std::vector<PushRequest> requests) {
    QJsonArray ids;
    QJsonArray values;
    for (const PushRequest& request : requests) {
        ids.append(request.id);
        values.append(request.value);
    }
    const QJsonObject payload{{"key", key}, {"ids", ids}, {"values", values}};
    try {
        const auto answers =
            co_await Ask<std::vector<RequestResponse>>(function, function, payload);
        for (const PushRequest& request : requests) {
            // Answers are matched by id, so their order does not matter. An id without an answer
            // gets 0, which means due now, and two pushes of one id both get the first answer for
            // it.
            const auto answer = std::ranges::find(answers, request.id, &RequestResponse::id);
            request.result.Resolve(answer == answers.end() ? 0 : answer->seconds);
        }
    } catch (const std::exception&) {
        // The requests share one call and so its failure; each must be settled, or its caller
        // would wait forever.
        for (const PushRequest& request : requests)
            request.result.Reject(std::current_exception());
    }
}

Task<double> Push(const QString& function, const QString& key, int id, int value) {
    State& state = State::Ins();
    // Only the first push starts the timer, and later ones do not put it off. Pushes at 0 s and
    // 0.03 s leave together at 0.05 s, and one at 0.06 s starts the next batch.
    if (!state.sender.IsActive()) {
        const Outliving sent{"what was pushed is sent, and its callers answered, whoever is next"};
        state.sender = Clock::Ins().After(sent, kBatchSeconds, TimeBase::Real, [] {
            // The table is emptied before anything is sent, so a push made during the sending
            // joins a new batch and does not change the one being walked.
            for (auto& [target, requests] : std::exchange(State::Ins().pushRequests, {}))
                SendBatch(target.first, target.second, std::move(requests));
        });
    }
    // The queued copy shares its outcome with this one, so settling it in SendBatch() finishes the
    // task returned here.
    const Deferred<double> result;
    state.pushRequests[{function, key}].push_back({id, value, result});
    return result.GetTask();
}

} // namespace

Task<double> SyncDate::PushSeconds(QString key, int id, int seconds) {
    return Push("syncdate-pushseconds", key, id, seconds);
}

Task<double> SyncDate::PushDays(QString key, int id, int day) {
    return Push("syncdate-pushdays", key, id, day);
}

Task<double> SyncDate::PushWeek(QString key, int id, int week) {
    return AskSeconds("syncdate-pushweek", "SyncDate - PushWeek",
                      {{"key", key}, {"id", id}, {"week", week}});
}

Task<double> SyncDate::PushMonth(QString key, int id, int month) {
    return AskSeconds("syncdate-pushmonth", "SyncDate - PushMonth",
                      {{"key", key}, {"id", id}, {"month", month}});
}

Task<double> SyncDate::Get(QString key, int id) {
    return AskSeconds("syncdate-get", "SyncDate - Get", {{"key", key}, {"id", id}});
}

Task<std::map<int, double>> SyncDate::Gets(QString key) {
    return Ask<std::map<int, double>>("syncdate-gets", "SyncDate - Gets", {{"key", key}});
}

Task<> SyncDate::Delete(QString key) {
    const QJsonObject payload{{"key", key}};
    co_await Call("syncdate-delete", "SyncDate - Delete", payload);
}

} // namespace zemko
