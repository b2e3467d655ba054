#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// Empty components that earlier catalogue and chat screens carried. They have no behaviour, and
/// are kept so that those screens' layouts still load.
class UIRoleBotOSA : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
};

class ChatHandler : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace vela
