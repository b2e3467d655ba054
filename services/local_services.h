#pragma once

#include "services/host/listener.h"

namespace zemko::services {

/// Every service on one loopback port, served from threads of its own. It needs no event loop.
/// A test reaches in through `router` (requests seen, overrides), `clock` and `realtime`.
class LocalServices : public Host {
public:
    /// Starts listening. Throws when the port or the data folder cannot be used.
    explicit LocalServices(Options options);

    /// Refuses connections and breaks those that are open, until Start() takes the same port again.
    void Stop() { listener.reset(); }
    void Start();

private:
    std::optional<Listener> listener;
};

} // namespace zemko::services
