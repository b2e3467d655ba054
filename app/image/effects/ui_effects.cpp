/*
 * Small independent helpers for motion and pointer input in QML. Their state lives in plain
 * members that are written first and then announced by a signal, so bindings read finished values.
 * The glimmer and the camera search repeat by scheduling themselves again on real time, while the
 * rotation advances with the clock's frame time.
 */
#include "app/image/effects/ui_effects.h"

#include "platform/base/error.h"
#include "platform/engine/scene/property.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QVector3D>

namespace vela {
namespace {

constexpr double kSweepSeconds = 0.5;
constexpr double kFadeSeconds = 0.2;
constexpr double kCameraSearchSeconds = 0.5;

} // namespace

// One round is a hidden wait of `frequency` seconds, a sweep from -1 to 1 in 0.5 s and a fade in
// 0.2 s; the end of the fade starts the next. Each round begins with a timer, so the calls do not
// nest deeper over time.
void GlimmerUI::SetupGlimmer() {
    Set(-1, 0);
    Clock::Ins().After(WhileActive(), frequency, TimeBase::Real, [this] {
        Set(-1, 1);
        Tween::To(WhileActive(), -1.0, 1.0, {.duration = kSweepSeconds, .base = TimeBase::Real},
                  [this](qreal value) {
                      Set(value, 1);
                      if (value < 1)
                          return;
                      Tween::To(WhileActive(), 1.0, 0.0,
                                {.duration = kFadeSeconds, .base = TimeBase::Real},
                                [this](qreal alpha) {
                                    Set(1, alpha);
                                    if (alpha == 0)
                                        SetupGlimmer();
                                });
                  });
    });
}

void GlimmerUI::Set(qreal newSweep, qreal newShine) {
    sweep = newSweep;
    shine = newShine;
    emit changed();
}

void ClickOutsideRectTransform::OnEnable() {
    // The window is remembered so that OnDisable takes the filter off the same one it was put on,
    // even if the item has since moved to another.
    watched = window();
    if (watched)
        watched->installEventFilter(this);
}

void ClickOutsideRectTransform::OnDisable() {
    if (watched)
        watched->removeEventFilter(this);
}

bool ClickOutsideRectTransform::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            Press(press->scenePosition());
    } else if (event->type() == QEvent::TouchBegin) {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (!touch->points().isEmpty())
            Press(touch->points().first().scenePosition());
    }
    // Never consumes the event: the press still reaches whatever lies under it.
    return false;
}

void ClickOutsideRectTransform::Press(QPointF scenePosition) {
    if (!targetRectTransform) {
        Log::Warning("No target RectTransform assigned!");
        return;
    }
    // The point is mapped into the target's own coordinates, so the test holds when the target is
    // moved, scaled or rotated.
    const bool inside =
        targetRectTransform->contains(targetRectTransform->mapFromScene(scenePosition));
    onOutSide(!inside);
    emit outSide(!inside);
}

// Tries again every half second until an item has the name, as the camera may be created later.
// With an empty name or no window it stops without a retry, so Search has to be called again once
// both are there.
void FindCamera::Search() {
    if (camera || cameraName.isEmpty() || !window())
        return;
    for (QQuickItem* item : FindInTree<QQuickItem>(window()->contentItem())) {
        if (item->objectName() == cameraName) {
            camera = item;
            emit cameraChanged();
            return;
        }
    }
    Clock::Ins().After(WhileActive(), kCameraSearchSeconds, TimeBase::Real, [this] { Search(); });
}

void TouchEffectController::Press(QPointF position) {
    startPos = position;
    ShowEffect();
}

// The slots form a ring: after the last one, `count` returns to 0 and the oldest effect is reused.
// `played` goes up each time, so a second press at the same spot still changes the slot's data.
void TouchEffectController::ShowEffect() {
    listEffect[count].position = startPos;
    ++listEffect[count].played;
    count = (count + 1) % kEffects;
    emit effectsChanged();
}

QVariantList TouchEffectController::Effects() const {
    QVariantList effects;
    for (const Effect& effect : listEffect) {
        effects.append(QVariantMap{
            {"x", effect.position.x()}, {"y", effect.position.y()}, {"played", effect.played}});
    }
    return effects;
}

void SpriteRotation::OnFrame() {
    Rotate(Clock::Ins().DeltaTime());
}

// Speeds are in turns per second: 0.5 over 0.1 s adds 18 degrees, taking 350 to 8. The remainder
// keeps the sign, so a negative speed gives angles between -360 and 0, and the values never grow
// large enough to lose float precision.
void SpriteRotation::Rotate(double seconds) {
    const auto turn = [&](float angle, qreal speed) {
        return std::fmod(angle + float(speed * 360 * seconds), 360.0f);
    };
    angles = {turn(angles.x(), speedX), turn(angles.y(), speedY), turn(angles.z(), speedZ)};
    emit anglesChanged();
}

bool RadialBlur::IsActive() const {
    throw Error("RadialBlur.IsActive is not implemented");
}

bool RadialBlur::IsTileCompatible() const {
    throw Error("RadialBlur.IsTileCompatible is not implemented");
}

} // namespace vela
