#pragma once

#include "platform/base/event.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// Ticks every `interval` seconds of real time while it is enabled, first on its first frame.
/// Missed ticks are not caught up, and a tick whose handler threw is tried again in the next frame.
class TickInterval : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float interval MEMBER interval)

public:
    explicit TickInterval(float interval = 1) : interval(interval) {}

    /// Seconds since the last tick.
    float TimeEslaped() const { return static_cast<float>(Clock::Ins().RealTime() - lastTickTime); }
    bool Paused() const { return paused; }
    float PausedTime() const { return static_cast<float>(pausedTime); }

    /// Ticks again, a full interval from now. Paused() stays as it is.
    Q_INVOKABLE void Restart();
    Q_INVOKABLE void Pause();
    /// Goes on with the time that was left when it was paused.
    Q_INVOKABLE void Resume();

    float interval;
    Event<> onTick;

signals:
    /// For QML; after `onTick`.
    void ticked();

protected:
    void OnCreate() override;
    void OnEnable() override { Schedule(); }

private:
    void Tick();
    void Schedule();

    double nextTickTime = 0;
    double lastTickTime = 0;
    double pausedTime = 0;
    bool paused = false;
    bool running = true;
    Timer timer;
};

} // namespace zemko
