/*
 * Turns a path below the configured realtime URL into a subscription that the caller owns and that
 * has a connection of its own.
 */
#pragma once

#include "platform/cloud/rest_call.h"
#include "platform/ports/cloud/cloud_realtime.h"

namespace zemko {

/// Watches plain values through server-sent events.
class RestRealtime final : public CloudRealtime {
public:
    explicit RestRealtime(const CloudSettings& settings) : url(settings.realtimeUrl) {}

    std::unique_ptr<Subscription> Watch(QString path, Handler handler) override;

private:
    const QString url;
};

} // namespace zemko
