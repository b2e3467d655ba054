#pragma once

#include "platform/engine/runtime.h"
#include "services/local_services.h"

namespace zemko::test {

/// The local services as a test wants them: cheap password hashes, hardly a pause in streams, and
/// every request recorded. A request that no route takes fails the test, unless it calls
/// router.ClearRequests() afterwards.
class TestServices : public services::LocalServices {
public:
    /// Uses the run's settings, and the folder that the app would.
    explicit TestServices(const RuntimeOptions& options);
    ~TestServices();

    /// The link in the newest mail to that address; empty when there is none.
    QString MailLink(const QString& email) const;
};

} // namespace zemko::test
