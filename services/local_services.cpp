/*
 * Puts every service on one host and listens on the port asked for, else on the last one used,
 * else on any free one.
 */
#include "services/local_services.h"

#include "services/ai/backend.h"
#include "services/cloud/cloud_services.h"
#include "services/web/web_services.h"

namespace zemko::services {

LocalServices::LocalServices(Options options) : Host(std::move(options)) {
    AddCloudServices(*this);
    AddAiBackend(*this);
    AddWebServices(*this);

    store.Execute("CREATE TABLE IF NOT EXISTS last_port (id INTEGER PRIMARY KEY, port INTEGER)");
    if (port == 0)
        port = store.Text("SELECT port FROM last_port").value_or("0").toInt();
    try {
        Start();
    } catch (const Error&) {
        // Only a remembered port may give way to a free one. `this->` is needed, as the parameter
        // has been moved from.
        if (this->options.port != 0)
            throw;
        port = 0;
        Start();
    }
    store.Execute("REPLACE INTO last_port VALUES (1, ?)", {Port()});
}

void LocalServices::Start() {
    // Keeps the port really taken, so that a restart gets it again.
    if (!listener)
        port = listener.emplace(*this, port).Port();
}

} // namespace zemko::services
