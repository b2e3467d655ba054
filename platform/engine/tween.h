#pragma once

#include "platform/engine/clock.h"

#include <QEasingCurve>

namespace zemko {

struct TweenOptions {
    double duration = 0;
    double delay = 0;
    QEasingCurve::Type ease = QEasingCurve::OutQuad;
    TimeBase base = TimeBase::Game;
    /// How many times it plays; -1 is for ever. With `yoyo`, every second play runs backwards.
    int loops = 1;
    bool yoyo = false;
    std::function<void()> onComplete;
};

/// A handle to a value that the clock moves over time, for motion that rules depend on. Motion
/// that is only for the eye belongs in QML. A tween ends with its owner, not with its handle.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` each frame with a value between `from` and `to`: a number, a point, or
    /// anything else with that arithmetic. Without duration and delay it completes inside this
    /// call.
    template <class Value, class Apply>
    static Tween To(Owner owner, Value from, Value to, TweenOptions options, Apply apply) {
        return Start(std::move(owner), std::move(options), [=](double progress) {
            apply(progress == 1 ? to : static_cast<Value>(from + (to - from) * progress));
        });
    }

    /// The same for the eased progress from 0 to 1.
    static Tween Start(Owner owner, TweenOptions options, std::function<void(double)> apply);

    bool IsPlaying() const;
    /// Stops where it is, without completing.
    void Kill();
    /// Jumps to the end and completes.
    void Complete();

private:
    struct State;
    std::weak_ptr<State> state;
};

} // namespace zemko
