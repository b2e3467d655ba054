#pragma once

#include "services/host/host.h"

namespace zemko::services {

void AddAccounts(Host& host);
void AddDocuments(Host& host);
void AddRealtime(Host& host);
void AddFunctions(Host& host);
void AddRemoteConfig(Host& host);
void AddShortLinks(Host& host);
void AddMessaging(Host& host);

/// Everything that the cloud client talks to, and the page that the connectivity watch probes.
inline void AddCloudServices(Host& host) {
    for (const auto add : {AddAccounts, AddDocuments, AddRealtime, AddFunctions, AddRemoteConfig,
                           AddShortLinks, AddMessaging})
        add(host);
    host.router.Get("/probe", [](const Request&) { return Response::Bytes("text/plain", "ok"); });
}

} // namespace zemko::services
