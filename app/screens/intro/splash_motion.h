#pragma once

#include "app/backend/namespace.h"
#include "framework/core/scene/progressor.h"
#include "platform/engine/tween.h"

namespace vela {

/// Decides when the logo moves. Its layout plays the clip that triggered() names ("Prepare",
/// "Play", "Idle1" or "Idle2"), and calls AnimationDone() at its end.
class MainLogoAnimatorController : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enablePlay MEMBER EnablePlay)
    Q_PROPERTY(float delayTimeEnablePlay MEMBER DelayTimeEnablePlay)
    Q_PROPERTY(bool playWhenStart MEMBER PlayWhenStart)
    Q_PROPERTY(bool loopIdle MEMBER LoopIdle)
    Q_PROPERTY(bool enableTouch MEMBER EnableTouch)
    Q_PROPERTY(float minDelay MEMBER minDelay)
    Q_PROPERTY(float maxDelay MEMBER maxDelay)

public:
    void Prepare() { emit triggered("Prepare"); }
    /// These do nothing while a clip plays.
    void Play() { Fire("Play", false); }
    void Idle1() { Fire("Idle1", false); }
    void Idle2(bool ignoreCheckPlaying) { Fire("Idle2", ignoreCheckPlaying); }

    Q_INVOKABLE void AnimationDone() { isPlaying = false; }
    /// Plays "Idle1", at most every three seconds.
    Q_INVOKABLE void OnTouched();

signals:
    void triggered(const QString& clip);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void Fire(const QString& clip, bool ignoreCheckPlaying);
    Routine LoopIdles();

    bool EnablePlay = true;
    float DelayTimeEnablePlay = 1;
    bool PlayWhenStart = true;
    bool LoopIdle = true;
    bool EnableTouch = false;
    float minDelay = 4;
    float maxDelay = 10;
    double lastTouchTime = 0;
    bool isPlaying = false;
};

/// Fires "Start" or "End" whenever it is enabled, and holds `animator` back for `delay` seconds.
class IntroInit : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* animator MEMBER animator)
    Q_PROPERTY(bool isStart MEMBER IsStart)
    Q_PROPERTY(float delay MEMBER Delay)

signals:
    void triggered(const QString& clip);

private:
    void OnEnable() override;

    QQuickItem* animator = nullptr;
    bool IsStart = false;
    float Delay = 0;
};

/// Covers the change from the splash to the main screen: `container` shows at "GoToMain", and gives
/// way behind `fade` once the main screen calls FadeOut().
class LoadingFadeControl : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)
    Q_PROPERTY(QQuickItem* fade MEMBER fade)

public:
    /// Does nothing unless a "GoToMain" has come since the last call.
    static void FadeOut();

signals:
    /// The loading effect should play its end.
    void ending();

private:
    struct State : Service<State> {
        QPointer<LoadingFadeControl> FadeHideHandle;
    };

    void OnCreate() override;
    void Cover();
    void Uncover();
    void FadeTo(qreal alpha, double delay, std::function<void()> then);

    QQuickItem* container = nullptr;
    QQuickItem* fade = nullptr;
    Tween fading;
};

/// Moves a Flickable by itself. Positions are shares of its range, from the left and the bottom.
class ScrollRectAnimation : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    Q_PROPERTY(float scrollDuration MEMBER scrollDuration)
    Q_PROPERTY(float moveFrom MEMBER moveFrom)
    Q_PROPERTY(float moveTo MEMBER moveTo)
    Q_PROPERTY(QEasingCurve::Type ease MEMBER ease)

public:
    Q_INVOKABLE void ScrollVertical() { ScrollTo({0, moveTo}); }
    Q_INVOKABLE void ScrollHorizontal() { ScrollTo({moveTo, 0}); }

private:
    void OnFirstFrame() override { Place({moveFrom, moveFrom}); }
    void ScrollTo(QPointF target);
    void Place(QPointF share);

    QQuickItem* scrollRect = nullptr;
    float scrollDuration = 1;
    float moveFrom = 0;
    float moveTo = 1;
    QEasingCurve::Type ease = QEasingCurve::OutCubic;
    QPointF place;
    Tween scrolling;
};

/// Fills a bar in a set time, whatever is really going on.
class SplashProgressAnimation : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::Progressor* slider MEMBER slider)
    Q_PROPERTY(float duration MEMBER duration)
    Q_PROPERTY(float moveFrom MEMBER moveFrom)
    Q_PROPERTY(float moveTo MEMBER moveTo)

public:
    Q_INVOKABLE void PlayProgress();

private:
    void OnCreate() override { slider->SetValue(moveFrom); }

    Progressor* slider = nullptr;
    float duration = 1;
    float moveFrom = 0;
    float moveTo = 1;
    Tween filling;
};

} // namespace vela
