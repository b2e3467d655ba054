#pragma once

#include "platform/ports/cloud/cloud_app.h"

#include <QJsonValue>

namespace zemko {

/// The cloud's realtime database, as the signed-in user.
class CloudRealtime : public Port<CloudRealtime> {
public:
    using Handler = std::function<void(const QJsonValue&)>;

    /// Destroying it ends the watch, which the handler itself may do.
    struct Subscription {
        virtual ~Subscription() = default;
    };

    /// Reports the value at `path` ("sessionID/42") once when it is first known and then whenever
    /// it changes; null stands for no value. A lost connection is made again.
    [[nodiscard]] virtual std::unique_ptr<Subscription> Watch(QString path, Handler handler) = 0;
};

} // namespace zemko
