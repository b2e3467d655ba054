#pragma once

#include "platform/engine/scene/component.h"

namespace vela {

/// The controls of the track pages: stats as a game would move them.
class TracksDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void AddStat(int statId, int amount);
    Q_INVOKABLE void SetStat(int statId, int value);
};

} // namespace vela
