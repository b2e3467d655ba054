/*
 * Turns clock time into eased progress, frame by frame, until the plays run out. The frame
 * callback holds the shared state and the handle only a weak pointer, so dropping the handle does
 * not stop the motion.
 */
#include "platform/engine/tween.h"

#include <cmath>

namespace zemko {

struct Tween::State {
    TweenOptions options;
    std::function<void(double)> apply;
    QEasingCurve curve;
    double startTime = 0;
    Timer frames;

    void Update() {
        const double elapsed = Clock::Ins().Time(options.base) - startTime;
        if (elapsed < 0)
            return;
        const double plays = options.duration > 0 ? elapsed / options.duration : INFINITY;
        // Zero duration becomes infinity once the delay has passed, which ends even an endless
        // tween; the tolerance absorbs rounding just short of the last play.
        if (std::isinf(plays) || (options.loops >= 0 && plays >= options.loops - 1e-6)) {
            Finish();
            return;
        }
        // With yoyo and a duration of 2, an elapsed 3 is 1.5 plays, folded back to 0.5 before
        // easing.
        const double position = std::fmod(plays, options.yoyo ? 2 : 1);
        apply(curve.valueForProgress(position > 1 ? 2 - position : position));
    }

    void Finish() {
        frames.Cancel();
        // Two yoyo plays end back at 0, three at 1.
        apply(options.yoyo && options.loops % 2 == 0 ? 0 : 1);
        if (options.onComplete)
            options.onComplete();
    }
};

Tween Tween::Start(Owner owner, TweenOptions options, std::function<void(double)> apply) {
    Clock& clock = Clock::Ins();
    const auto state =
        std::make_shared<State>(options, std::move(apply), QEasingCurve(options.ease),
                                clock.Time(options.base) + options.delay);
    if (options.duration <= 0 && options.delay <= 0)
        state->Finish();
    else
        state->frames = clock.EachFrame(std::move(owner), [state] { state->Update(); });
    Tween tween;
    tween.state = state;
    return tween;
}

bool Tween::IsPlaying() const {
    const auto playing = state.lock();
    return playing && playing->frames.IsActive();
}

void Tween::Kill() {
    if (const auto playing = state.lock())
        playing->frames.Cancel();
}

void Tween::Complete() {
    if (IsPlaying())
        state.lock()->Finish();
}

} // namespace zemko
