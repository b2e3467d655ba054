#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    None
};

/// Plays a short pattern that the user can feel.
class Haptics : public Port<Haptics> {
public:
    virtual void Play(HapticType type) = 0;
};

} // namespace zemko
