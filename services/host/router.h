#pragma once

#include "services/host/http.h"
#include "services/host/server_clock.h"

namespace zemko::services {

/// What a test puts in the place of a route. With neither a status nor a body the route still
/// answers, but late or cut short.
struct RouteOverride {
    int status = 0;
    std::optional<QByteArray> body;
    /// In real time. It ends early when the override is cleared or replaced. A delay of a minute
    /// or more stands for a server that has stopped answering: see Router::Stalled().
    std::chrono::milliseconds delay{0};
    /// Breaks the connection after so many bytes of the body.
    std::optional<qsizetype> dropAfterBytes;
    /// How many requests it applies to; all of them by default.
    std::optional<int> times;
};

/// Hands each request to its handler, and turns whatever that throws into a JSON error. A pattern
/// is a path, or a prefix followed by "*"; the longest that matches wins.
class Router {
public:
    /// Handlers run on many threads at once.
    using Handler = std::function<Response(const Request&)>;

    Router(Waits& waits, bool recordRequests) : waits(waits), recordRequests(recordRequests) {}

    /// Routes are added before the server starts.
    void Add(const QString& method, const QString& pattern, Handler handler);
    void Get(const QString& pattern, Handler handler) { Add("GET", pattern, std::move(handler)); }
    void Post(const QString& pattern, Handler handler) { Add("POST", pattern, std::move(handler)); }

    Response Handle(Request request);

    /// The requests seen so far whose path contains `pathPart`, oldest first.
    std::vector<Request> Requests(const QString& pathPart = {}) const;
    /// "GET /path" for each request that no route took.
    QStringList UnknownRequests() const;
    void ClearRequests();

    /// Applies to the requests whose path contains `pathPart`.
    void Override(const QString& pathPart, RouteOverride replacement);
    void ClearOverrides();

    /// How many requests wait now for an override that has stopped the server answering. A test
    /// does not wait for these, where it waits for every other request under way.
    int Stalled() const { return stalled; }

private:
    struct Route {
        QString method;
        QString path;
        bool isPrefix;
        Handler handler;
    };

    Response Dispatch(Request request);
    std::shared_ptr<RouteOverride> TakeOverride(const QString& path);
    bool IsInForce(const std::shared_ptr<RouteOverride>& replacement) const;

    Waits& waits;
    const bool recordRequests;
    std::vector<Route> routes;

    mutable std::mutex mutex;
    std::vector<Request> requests;
    QStringList unknownRequests;
    QMap<QString, std::shared_ptr<RouteOverride>> overrides;
    std::atomic<int> stalled = 0;
};

} // namespace zemko::services
