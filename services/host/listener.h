#pragma once

#include "services/host/host.h"

namespace zemko::services {

/// Serves a host's routes on loopback, to the programs of the user who runs it alone, for as long
/// as it lives. Destroying it breaks every open connection, and returns when the handlers have.
class Listener {
public:
    /// Port 0 is any free one. Throws when the port is taken, saying by whom where that can be
    /// told, and where the owner of no connection can be told, saying what is missing.
    Listener(Host& host, int port);
    ~Listener();

    int Port() const;

private:
    class Server;
    std::unique_ptr<Server> server;
};

} // namespace zemko::services
