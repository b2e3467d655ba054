#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// The side of the attribution service that notices uninstalls, by sending silent push messages.
class UninstallTracking : public Port<UninstallTracking> {
public:
    virtual void SetMessagingToken(const QString& token) = 0;
};

} // namespace zemko
