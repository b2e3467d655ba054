#include "services/local_services.h"

#include "services/ai/backend.h"
#include "services/cloud/cloud_services.h"
#include "services/web/web_services.h"

namespace zemko::services {

LocalServices::LocalServices(Options options) : Host(std::move(options)) {
    AddCloudServices(*this);
    AddAiBackend(*this);
    AddWebServices(*this);

    Start();
}

void LocalServices::Start() {
    if (!listener)
        port = listener.emplace(*this).Port();
}

} // namespace zemko::services
