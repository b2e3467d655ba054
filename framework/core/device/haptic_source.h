#pragma once

#include "platform/engine/scene/component.h"
#include "platform/ports/device/haptics.h"

namespace zemko {

/// The user's haptics switch. The layer that keeps the profile fills it in at start-up.
struct HapticSwitch : Service<HapticSwitch> {
    std::function<bool()> isOn = [] { return true; };
};

/// Plays one kind of haptic, at most once per `interval` seconds.
class HapticSource : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Type type MEMBER type)
    Q_PROPERTY(float interval MEMBER interval)

public:
    /// HapticType, for QML.
    enum class Type {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        None
    };
    Q_ENUM(Type)
    static_assert(int(Type::None) == int(HapticType::None));

    Q_INVOKABLE void Play();

    Type type = Type::Selection;
    float interval = 1;

private:
    double lastTime = -INFINITY;
};

} // namespace zemko
