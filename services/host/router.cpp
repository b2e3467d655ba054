/*
 * Answers each request through the handler of its longest matching pattern. Handle() first looks
 * for an override, which may hold the request back, answer in its place or cut the answer short;
 * the rest goes to Dispatch(), which turns whatever a handler throws into a refusal. `routes` and
 * `pages` are read without a lock, so they must be filled before requests come. `mutex` guards the
 * overrides and the recorded requests.
 */
#include "services/host/router.h"

#include "platform/base/log.h"

namespace zemko::services {
namespace {

constexpr std::chrono::minutes kStalls(1);

// Lets the first `left` bytes through, then returns false so that the producer stops. With 10
// left, two pieces of 6 go out as 6 and 4, and the second Write() returns false.
class LimitedStream final : public Stream {
public:
    LimitedStream(Stream& stream, qsizetype limit) : stream(stream), left(limit) {}

    bool Write(const QByteArray& piece) override {
        const QByteArray allowed = piece.left(left);
        left -= allowed.size();
        return stream.Write(allowed) && left > 0;
    }
    bool Pause(std::chrono::milliseconds duration) override { return stream.Pause(duration); }

private:
    Stream& stream;
    qsizetype left;
};

// `whole` is copied before `produce` is replaced, so it still has the original producer or body.
Response CutShort(Response response, qsizetype limit) {
    response.produce = [whole = response, limit](Stream& stream) {
        LimitedStream limited(stream, limit);
        whole.produce ? whole.produce(limited) : limited.Write(whole.body);
        return false;
    };
    // One byte more than is ever sent, so that the client can tell that the body is incomplete,
    // even when the real one is shorter than `limit`.
    response.announcedLength = limit + 1;
    return response;
}

} // namespace

void Router::Add(const QString& method, const QString& pattern, Handler handler) {
    routes.push_back({method, Pattern(pattern), std::move(handler)});
}

QStringList Router::Routes() const {
    QStringList made;
    for (const Route& route : routes)
        made.append(route.method + ' ' + route.pattern.path + (route.pattern.isPrefix ? "*" : ""));
    return made;
}

void Router::AnswerInPages(const QString& pattern, Page page) {
    pages.push_back({Pattern(pattern), std::move(page)});
}

Response Router::Refusal(const QString& path, const HttpError& error) const {
    const Pages* best = nullptr;
    for (const Pages& each : pages) {
        if (each.pattern.Matches(path) &&
            (!best || each.pattern.path.size() > best->pattern.path.size()))
            best = &each;
    }
    return best ? best->page(error) : error.ToResponse();
}

Response Router::Handle(Request request) {
    const auto replacement = TakeOverride(request.path);
    if (recordRequests) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
    }
    if (!replacement)
        return Dispatch(std::move(request));

    const bool stalls = replacement->delay >= kStalls;
    // Adds one or nothing, and the same is taken off after the wait, whichever way that ends.
    stalled += stalls;
    // The wait also ends when the override is cleared or replaced. The request is then still
    // answered by the one it took, which its shared pointer keeps alive.
    const bool goesOn = waits.Until(replacement->delay, [&] { return !IsInForce(replacement); });
    stalled -= stalls;
    if (!goesOn)
        return Refusal(request.path, HttpError(503, "The server is stopping"));
    // A body alone is sent with status 200, and a status alone with an empty body.
    const Response response = replacement->status || replacement->body
                                  ? Response{replacement->status ? replacement->status : 200,
                                             "application/json", replacement->body.value_or("")}
                                  : Dispatch(std::move(request));
    return replacement->dropAfterBytes ? CutShort(response, *replacement->dropAfterBytes)
                                       : response;
}

// Takes the request by value and does not move it on, since the catch clauses below still need its
// path.
Response Router::Dispatch(Request request) try {
    const Route* best = nullptr;
    for (const Route& route : routes) {
        // A path that is known only under another method ends as a 404 too.
        if (route.pattern.Matches(request.path) && route.method == request.method &&
            (!best || route.pattern.path.size() > best->pattern.path.size()))
            best = &route;
    }
    if (!best) {
        if (recordRequests) {
            const std::scoped_lock lock(mutex);
            unknownRequests.append(request.method + ' ' + request.path);
        }
        throw HttpError(404, "There is no such route");
    }
    request.rest = request.path.mid(best->pattern.path.size());
    return best->handler(request);
} catch (const HttpError& error) {
    return Refusal(request.path, error);
} catch (const Json::ParseError& error) {
    return Refusal(request.path, HttpError(400, "Broken JSON: " + error.Message()));
} catch (const std::exception& error) {
    if (const auto fault = StorageFault(error))
        return Refusal(request.path, HttpError(507, *fault));
    // The details go to the log only; the client gets a general message.
    Log::Exception(std::current_exception());
    return Refusal(request.path, HttpError(500, "Internal error"));
} catch (...) {
    Log::Exception(std::current_exception());
    return Refusal(request.path, HttpError(500, "Internal error"));
}

std::vector<Request> Router::Requests(const QString& pathPart) const {
    const std::scoped_lock lock(mutex);
    std::vector<Request> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const Request& request) { return request.path.contains(pathPart); });
    return found;
}

QStringList Router::UnknownRequests() const {
    const std::scoped_lock lock(mutex);
    return unknownRequests;
}

void Router::ClearRequests() {
    const std::scoped_lock lock(mutex);
    requests.clear();
    unknownRequests.clear();
}

// Each call makes a new object, by which IsInForce() tells a replacement from the one before it.
void Router::Override(const QString& pathPart, RouteOverride replacement) {
    {
        const std::scoped_lock lock(mutex);
        overrides.insert(pathPart, std::make_shared<RouteOverride>(std::move(replacement)));
    }
    // Called with `mutex` released: Until() checks IsInForce() while it holds its own lock, so
    // taking the two in the opposite order here could deadlock.
    waits.WakeAll();
}

void Router::ClearOverrides() {
    {
        const std::scoped_lock lock(mutex);
        overrides.clear();
    }
    waits.WakeAll();
}

// The first match in the order of the keys wins, not the longest. One whose `times` has come down
// to 0 is passed over but stays in the map, so that the last request it applied to still waits out
// its delay.
std::shared_ptr<RouteOverride> Router::TakeOverride(const QString& path) {
    const std::scoped_lock lock(mutex);
    for (const auto& [pathPart, replacement] : overrides.asKeyValueRange()) {
        if (path.contains(pathPart) && replacement->times != 0) {
            if (replacement->times)
                --*replacement->times;
            return replacement;
        }
    }
    return nullptr;
}

bool Router::IsInForce(const std::shared_ptr<RouteOverride>& replacement) const {
    const std::scoped_lock lock(mutex);
    return std::find(overrides.begin(), overrides.end(), replacement) != overrides.end();
}

} // namespace zemko::services
