#pragma once

#include "platform/engine/scene/component.h"

namespace zemko {

/// A short burst of sparks that a screen plays on cue. The layout draws it with plain items, so it
/// shows wherever the rest of the screen does; `plays` counts the bursts started.
class UIParticleEffect : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int plays READ Plays NOTIFY played)

public:
    /// Starts a burst, or starts the running one again.
    Q_INVOKABLE void Play() {
        ++plays;
        emit played();
    }
    int Plays() const { return plays; }

signals:
    void played();

private:
    int plays = 0;
};

} // namespace zemko
