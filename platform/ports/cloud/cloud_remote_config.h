#pragma once

#include "platform/ports/cloud/cloud_app.h"

namespace zemko {

/// Values that the cloud sets for the app. All are text; the reader converts them.
class CloudRemoteConfig : public Port<CloudRemoteConfig> {
public:
    /// True when the fetched values differ from those that were in force.
    virtual Task<bool> FetchAndActivate() = 0;

    /// The activated value, else the key's default, else none.
    virtual std::optional<QString> Value(const QString& key) const = 0;
    /// Leaves the defaults of other keys alone.
    virtual void SetDefault(const QString& key, const QString& value) = 0;
};

} // namespace zemko
