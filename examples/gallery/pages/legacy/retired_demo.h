#pragma once

#include "app/backend/manager/game_broker.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// Raises the broker's scopes of the earlier game, which nothing in the app raises.
class RetiredDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Notify(const QString& scope) { GameBroker::Notify({scope}); }
};

} // namespace vela
