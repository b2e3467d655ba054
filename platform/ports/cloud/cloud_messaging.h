#pragma once

#include "platform/ports/cloud/cloud_app.h"

namespace zemko {

/// This device's registration for push messages.
class CloudMessaging : public Port<CloudMessaging> {
public:
    /// Registers the device first when it is not yet.
    virtual Task<> Subscribe(QString topic) = 0;
    /// Whether notifications may be shown.
    virtual Task<bool> RequestPermission() = 0;

    /// The device was registered under this token.
    Event<const QString&> tokenReceived;
};

} // namespace zemko
