#pragma once

#include "platform/base/data_names.h"
#include "services/host/id_tokens.h"
#include "services/host/realtime_values.h"
#include "services/host/router.h"
#include "services/host/stream_places.h"
#include "services/options.h"

namespace zemko::services {

/// What the services share. A service is one function, listed in local_services.cpp, that takes the
/// host, makes its tables and adds its routes. The host outlives every handler.
class Host {
public:
    explicit Host(Options options);

    /// What the services and SQLite make in their data folder: services.db and what SQLite makes
    /// beside it, and the mails' folder. None may be anything but the user's own.
    static DataNames Names();
    /// Where the mails that the services send are kept, within their data folder.
    static constexpr char kMailFolder[] = "mail";

    /// "http://127.0.0.1:<port>" followed by `path`. The port may differ from run to run, so store
    /// paths and not addresses.
    QString Url(const QString& path = {}) const;
    int Port() const { return port; }

    /// Makes a T(host, arguments...) that lives as long as the host, for a service with state.
    template <class T, class... Arguments>
    T& Make(Arguments&&... arguments) {
        const auto made = std::make_shared<T>(*this, std::forward<Arguments>(arguments)...);
        owned.push_back(made);
        return *made;
    }

    const Options options;
    ServerClock clock;
    Waits waits;
    Store store;
    IdTokens tokens{store, clock};
    RealtimeValues realtime{store, waits};
    Router router{waits, options.recordRequests};
    StreamPlaces streams{options.maxStreams, options.maxStreamsPerUser};

protected:
    std::atomic<int> port;

private:
    std::vector<std::shared_ptr<void>> owned;
};

} // namespace zemko::services
