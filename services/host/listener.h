#pragma once

#include "services/host/host.h"

namespace zemko::services {

/// Serves a host's routes on loopback for as long as it lives. Destroying it breaks every open
/// connection, and returns when the handlers have.
class Listener {
public:
    /// Throws when the host's port is taken.
    explicit Listener(Host& host);
    ~Listener();

    int Port() const;

private:
    class Server;
    std::unique_ptr<Server> server;
};

} // namespace zemko::services
