/*
 * Counts down on the ticks of a TickInterval, which StartWithDuration() restarts and OnTick()
 * answers by taking off the elapsed time and refreshing the text.
 */
#include "framework/ui/widgets/ui_count_down_time.h"

#include "framework/core/scene/game_object_ext.h"
#include "framework/core/util/helper.h"
#include "platform/engine/scene/property.h"

namespace zemko {

TickInterval& UICountDownTime::Ticks() {
    auto* ticks = GameObjectExt::GetComponent<TickInterval>(this);
    return ticks ? *ticks : *Create<TickInterval>(this);
}

void UICountDownTime::OnEnable() {
    Ticks().onTick.Add(WhileActive(), [this] { OnTick(); });
}

void UICountDownTime::StartWithDuration(float duration) {
    if (duration <= 0)
        return;
    counting = true;
    seconds = duration;
    ShowTime();
    Ticks().Restart();
}

void UICountDownTime::OnTick() {
    if (seconds > 0) {
        // Stops at zero: with 0.4 seconds left, a tick of 1 second gives 0, not -0.6.
        seconds = std::max(0.0, seconds - Ticks().TimeEslaped());
        ShowTime();
    } else if (std::exchange(counting, false)) {
        // Clearing `counting` in the condition lets the end be reported once; later ticks do
        // nothing.
        ShowTime();
        OnEndCountdown();
        emit ended();
    }
}

void UICountDownTime::ShowTime() {
    SetProperty(this, text, ToTimeFormat(Seconds()), &UICountDownTime::textChanged);
}

QString UICountDownTime::ToTimeFormat(float secondsLeft) const {
    return Helper::ToHourFormat(std::nearbyint(secondsLeft));
}

} // namespace zemko
