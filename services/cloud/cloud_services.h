#pragma once

#include "services/host/host.h"

namespace zemko::services {

void AddRealtime(Host& host);

/// Everything that the cloud client talks to.
inline void AddCloudServices(Host& host) {
    AddRealtime(host);
}

} // namespace zemko::services
