/*
 * Runs two checks side by side: a frequent look at the network state and a slower HTTP probe. Both
 * end in HandleResult(), which stores the latest answer and raises an event on a change. The
 * events live in a service apart from the component, so listeners can register without creating
 * the watcher.
 */
#include "framework/core/net/internet_connection_watcher.h"

#include "framework/core/settings/global_config.h"
#include "platform/engine/net/addresses.h"
#include "platform/engine/net/web_request.h"

namespace zemko {
namespace {

constexpr int kTooManyRequests = 429;

// Without a limit, probes of a server that never answers would pile up and never say "no".
constexpr double kProbeTimeout = 15;

struct ConnectionEvents : Service<ConnectionEvents> {
    Event<> lost;
    Event<> regained;
};

} // namespace

Event<>& InternetConnectionWatcher::OnNoConnection() {
    return ConnectionEvents::Ins().lost;
}

Event<>& InternetConnectionWatcher::OnHaveConnection() {
    return ConnectionEvents::Ins().regained;
}

bool InternetConnectionWatcher::InternetReachable() const {
    return Addresses::IsReachable(GlobalConfig::Ins().connectivityProbe);
}

Task<bool> InternetConnectionWatcher::DoPing() {
    // The next probe is scheduled before the wait, so a slow answer doesn't hold up the series and
    // probes may overlap.
    CheckByPing(pingInterval);
    const HttpResponse response =
        co_await Fetch({.url = Addresses::Resolve(GlobalConfig::Ins().connectivityProbe),
                        .timeout = kProbeTimeout});
    // A server that answers "too many requests" has still been reached.
    const bool connected = response.Succeeded() || response.status == kTooManyRequests;
    HandleResult(connected);
    co_return connected;
}

bool InternetConnectionWatcher::CheckInternetReachable() {
    const bool reachable = InternetReachable();
    HandleResult(reachable);
    return reachable;
}

void InternetConnectionWatcher::HandleResult(bool connected) {
    // The new answer is stored before the event is raised, so a listener that asks HaveInternet()
    // already sees it.
    if (std::exchange(haveInternet, connected) != connected)
        Guarded(connected ? OnHaveConnection() : OnNoConnection());
}

Outliving InternetConnectionWatcher::WholeRun() const {
    return {"the connection is watched whoever is signed in", this};
}

void InternetConnectionWatcher::OnCreate() {
    Clock& clock = Clock::Ins();
    clock.NextFrame(this, [this] { CheckInternetReachable(); });
    clock.Every(WholeRun(), checkReachableInterval, TimeBase::Game,
                [this] { CheckInternetReachable(); });
    CheckByPing(0);
}

void InternetConnectionWatcher::CheckByPing(double seconds) {
    // A probe asked for by hand also schedules a successor; without the cancel, two series would
    // run on.
    nextPing.Cancel();
    nextPing = Clock::Ins().After(WholeRun(), seconds, TimeBase::Game, [this] { DoPing(); });
}

} // namespace zemko
