/*
 * Drives the moving parts of the splash: logo clips, the delayed intro, the loading cover, a
 * scroll view and a progress bar. Logo and intro only emit the name of a clip, while the others
 * run tweens kept in a member, so that a new run can end the old one. The GoToMain event puts the
 * loading cover up and stores it in shared state, from which FadeOut takes it to uncover the
 * screen.
 */
#include "app/screens/intro/splash_motion.h"

#include "platform/engine/messages.h"

namespace vela {

constexpr double kTouchPauseSeconds = 3;

void MainLogoAnimatorController::OnTouched() {
    const double now = Clock::Ins().GameTime();
    // After a touch accepted at 10 s, one at 13 s is still ignored and one at 13.1 s plays.
    if (!EnableTouch || now - lastTouchTime <= kTouchPauseSeconds)
        return;
    lastTouchTime = now;
    Idle1();
}

void MainLogoAnimatorController::OnCreate() {
    // Counts creation as a touch, so the logo ignores touches for its first three seconds.
    lastTouchTime = Clock::Ins().GameTime();
    if (EnablePlay)
        return;
    if (PlayWhenStart)
        Prepare();
    Idle2(false);
}

void MainLogoAnimatorController::OnEnable() {
    if (EnablePlay) {
        // Play is booked below; this keeps OnFirstFrame from playing as well.
        PlayWhenStart = false;
        Prepare();
        Clock::Ins().After(WhileActive(), DelayTimeEnablePlay, TimeBase::Real, [this] { Play(); });
    } else {
        Idle2(true);
    }
    LoopIdles();
}

void MainLogoAnimatorController::OnFirstFrame() {
    if (PlayWhenStart)
        Play();
    if (!EnablePlay)
        Idle2(false);
}

void MainLogoAnimatorController::Fire(const QString& clip, bool ignoreCheckPlaying) {
    // The flag is set in either case; if it was set already, the clip goes out only with
    // ignoreCheckPlaying.
    if (!std::exchange(isPlaying, true) || ignoreCheckPlaying)
        emit triggered(clip);
}

Routine MainLogoAnimatorController::LoopIdles() {
    // Read only between rounds: clearing it during a wait still lets one more idle play.
    while (LoopIdle) {
        co_await Delay(SharedRandom().Float(minDelay, maxDelay));
        if (SharedRandom().Int(0, 100) % 2 == 1)
            Idle1();
        else
            Idle2(false);
    }
}

void IntroInit::OnEnable() {
    if (Delay > 0)
        animator->setVisible(false);
    Clock::Ins().After(this, Delay, TimeBase::Real, [this] { animator->setVisible(true); });
    // Emitted at once; the delay holds back only the animator's visibility.
    emit triggered(IsStart ? "Start" : "End");
}

void LoadingFadeControl::FadeOut() {
    // Emptying the handle makes a second call do nothing until the next Cover.
    if (const auto pending = std::exchange(State::Ins().FadeHideHandle, nullptr))
        pending->Uncover();
}

void LoadingFadeControl::OnCreate() {
    fade->setVisible(false);
    container->setVisible(false);
    GameEvents::Named("GoToMain").Add(this, &LoadingFadeControl::Cover);
}

void LoadingFadeControl::Cover() {
    // A fade still under way would go on to hide the container shown here.
    fading.Kill();
    fade->setOpacity(0);
    container->setVisible(true);
    State::Ins().FadeHideHandle = this;
}

// Takes about 2 s: 0.75 s of waiting, 0.5 s to opaque, the container hidden behind it, then 0.25 s
// of waiting and 0.5 s back to clear.
void LoadingFadeControl::Uncover() {
    fade->setVisible(true);
    emit ending();
    FadeTo(1, 0.75, [this] {
        container->setVisible(false);
        FadeTo(0, 0.25, [this] { fade->setVisible(false); });
    });
}

void LoadingFadeControl::FadeTo(qreal alpha, double delay, std::function<void()> then) {
    fading = Tween::To(this, fade->opacity(), alpha,
                       {.duration = 0.5, .delay = delay, .onComplete = std::move(then)},
                       [this](qreal value) { fade->setOpacity(value); });
}

void ScrollRectAnimation::ScrollTo(QPointF target) {
    scrolling.Kill();
    scrolling = Tween::To(this, place, target, {.duration = scrollDuration, .ease = ease},
                          [this](QPointF share) { Place(share); });
}

// Shares run from 0 to 1, with y counted from the bottom. Content 1000 high in a view of 400 has a
// range of 600, so y = 1 gives 0 and y = 0.25 gives 450. Content smaller than the view has no
// range and stays at 0.
void ScrollRectAnimation::Place(QPointF share) {
    place = share;
    const auto range = [this](const char* content, qreal view) {
        return std::max(0.0, scrollRect->property(content).toReal() - view);
    };
    scrollRect->setProperty("contentX", share.x() * range("contentWidth", scrollRect->width()));
    scrollRect->setProperty("contentY",
                            (1 - share.y()) * range("contentHeight", scrollRect->height()));
}

void SplashProgressAnimation::PlayProgress() {
    filling.Kill();
    slider->SetValue(moveFrom);
    filling = Tween::To(this, moveFrom, moveTo, {.duration = duration},
                        [this](float value) { slider->SetValue(value); });
}

} // namespace vela
