/*
 * Keeps a single timer aimed at `nextTickTime`, and rearms it through Schedule() after a tick or a
 * change of state.
 */
#include "framework/core/util/tick_interval.h"

namespace zemko {

void TickInterval::Restart() {
    running = true;
    lastTickTime = Clock::Ins().RealTime();
    nextTickTime = lastTickTime + interval;
    Schedule();
}

void TickInterval::Pause() {
    // A second Pause() must not move `pausedTime`, or Resume() would shift the tick by too little.
    if (std::exchange(paused, true))
        return;
    running = false;
    pausedTime = Clock::Ins().RealTime();
    timer.Cancel();
}

void TickInterval::Resume() {
    if (!std::exchange(paused, false))
        return;
    running = true;
    // A tick due at 10, paused at 7 and resumed at 20, moves to 23: 3 seconds are still left.
    nextTickTime += Clock::Ins().RealTime() - pausedTime;
    Schedule();
}

void TickInterval::OnCreate() {
    nextTickTime = lastTickTime = Clock::Ins().RealTime();
}

void TickInterval::Tick() {
    // After a failure `nextTickTime` stays in the past, so Schedule() asks for no further wait.
    if (Guarded(onTick)) {
        emit ticked();
        lastTickTime = Clock::Ins().RealTime();
        nextTickTime = lastTickTime + interval;
    }
    Schedule();
}

void TickInterval::Schedule() {
    timer.Cancel();
    Clock& clock = Clock::Ins();
    if (running && IsActive())
        timer =
            clock.After(Outliving{"ticks while it is shown, whoever is signed in", WhileActive()},
                        nextTickTime - clock.RealTime(), TimeBase::Real, [this] { Tick(); });
}

} // namespace zemko
