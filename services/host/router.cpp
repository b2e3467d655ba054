#include "services/host/router.h"

#include "platform/base/log.h"

namespace zemko::services {
namespace {

constexpr std::chrono::minutes kStalls(1);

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

Response CutShort(Response response, qsizetype limit) {
    response.produce = [whole = response, limit](Stream& stream) {
        LimitedStream limited(stream, limit);
        whole.produce ? whole.produce(limited) : limited.Write(whole.body);
        return false;
    };
    response.announcedLength = limit + 1;
    return response;
}

} // namespace

void Router::Add(const QString& method, const QString& pattern, Handler handler) {
    const bool isPrefix = pattern.endsWith('*');
    routes.push_back({method, pattern.chopped(isPrefix), isPrefix, std::move(handler)});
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
    stalled += stalls;
    const bool goesOn = waits.Until(replacement->delay, [&] { return !IsInForce(replacement); });
    stalled -= stalls;
    if (!goesOn)
        return HttpError(503, "The server is stopping").ToResponse();
    const Response response = replacement->status || replacement->body
                                  ? Response{replacement->status ? replacement->status : 200,
                                             "application/json", replacement->body.value_or("")}
                                  : Dispatch(std::move(request));
    return replacement->dropAfterBytes ? CutShort(response, *replacement->dropAfterBytes)
                                       : response;
}

Response Router::Dispatch(Request request) try {
    const Route* best = nullptr;
    for (const Route& route : routes) {
        const bool matches =
            route.isPrefix ? request.path.startsWith(route.path) : request.path == route.path;
        if (matches && route.method == request.method &&
            (!best || route.path.size() > best->path.size()))
            best = &route;
    }
    if (!best) {
        if (recordRequests) {
            const std::scoped_lock lock(mutex);
            unknownRequests.append(request.method + ' ' + request.path);
        }
        throw HttpError(404, "There is no such route");
    }
    request.rest = request.path.mid(best->path.size());
    return best->handler(request);
} catch (const HttpError& error) {
    return error.ToResponse();
} catch (const Json::ParseError& error) {
    return HttpError(400, "Broken JSON: " + error.Message()).ToResponse();
} catch (const std::exception& error) {
    if (const auto fault = StorageFault(error))
        return HttpError(507, *fault).ToResponse();
    Log::Exception(std::current_exception());
    return HttpError(500, "Internal error").ToResponse();
} catch (...) {
    Log::Exception(std::current_exception());
    return HttpError(500, "Internal error").ToResponse();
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

void Router::Override(const QString& pathPart, RouteOverride replacement) {
    {
        const std::scoped_lock lock(mutex);
        overrides.insert(pathPart, std::make_shared<RouteOverride>(std::move(replacement)));
    }
    waits.WakeAll();
}

void Router::ClearOverrides() {
    {
        const std::scoped_lock lock(mutex);
        overrides.clear();
    }
    waits.WakeAll();
}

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
