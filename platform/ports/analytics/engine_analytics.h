#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// The analytics service that comes with the platform. A failed task throws.
class EngineAnalytics : public Port<EngineAnalytics> {
public:
    virtual Task<> Initialize() = 0;
    virtual Task<> CheckForRequiredConsents() = 0;
    virtual void CustomData(const QString& name, const QJsonObject& parameters) = 0;
    virtual void Flush() = 0;
};

} // namespace zemko
