/*
 * Plays the chosen haptic unless it is switched off or comes too soon: with interval 1, a play at
 * 10 still blocks one at 11.
 */
#include "framework/core/device/haptic_source.h"

namespace zemko {

void HapticSource::Play() {
    Guarded([this] {
        const double now = Clock::Ins().RealTime();
        if (type == Type::None || !HapticSwitch::Ins().isOn() || lastTime + interval >= now)
            return;
        lastTime = now;
        Haptics::Ins().Play(static_cast<HapticType>(type));
    });
}

} // namespace zemko
