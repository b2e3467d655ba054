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

/// Hands each request to its handler, and turns whatever that throws into a JSON error, or into
/// the page of a route that a person reads. A pattern is a path, or a prefix followed by "*"; the
/// longest that matches wins.
class Router {
public:
    /// Handlers run on many threads at once.
    using Handler = std::function<Response(const Request&)>;
    /// The answer to a refusal, for a person to read.
    using Page = std::function<Response(const HttpError&)>;

    Router(Waits& waits, bool recordRequests) : waits(waits), recordRequests(recordRequests) {}

    /// Routes are added before the server starts.
    void Add(const QString& method, const QString& pattern, Handler handler);
    void Get(const QString& pattern, Handler handler) { Add("GET", pattern, std::move(handler)); }
    void Post(const QString& pattern, Handler handler) { Add("POST", pattern, std::move(handler)); }

    /// Refusals of the requests for `pattern`, by any method, are answered with `page` in place of
    /// JSON: those of its routes and those of the server itself, made before any route is chosen.
    void AnswerInPages(const QString& pattern, Page page);

    /// "<method> <pattern>" of each route, in the order that they were added.
    QStringList Routes() const;

    Response Handle(Request request);
    /// How `error` is answered to a request for `path`: in a page where one is set for it, or else
    /// in JSON. Every refusal, the server's own included, is answered through it.
    Response Refusal(const QString& path, const HttpError& error) const;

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
    struct Pattern {
        explicit Pattern(const QString& pattern)
            : path(pattern.chopped(pattern.endsWith('*'))), isPrefix(pattern.endsWith('*')) {}
        bool Matches(const QString& requested) const {
            return isPrefix ? requested.startsWith(path) : requested == path;
        }

        QString path;
        bool isPrefix;
    };
    struct Route {
        QString method;
        Pattern pattern;
        Handler handler;
    };
    struct Pages {
        Pattern pattern;
        Page page;
    };

    Response Dispatch(Request request);
    std::shared_ptr<RouteOverride> TakeOverride(const QString& path);
    bool IsInForce(const std::shared_ptr<RouteOverride>& replacement) const;

    Waits& waits;
    const bool recordRequests;
    std::vector<Route> routes;
    std::vector<Pages> pages;

    mutable std::mutex mutex;
    std::vector<Request> requests;
    QStringList unknownRequests;
    QMap<QString, std::shared_ptr<RouteOverride>> overrides;
    std::atomic<int> stalled = 0;
};

} // namespace zemko::services
