#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween.h"

#include <QVariantList>
#include <QVector3D>

namespace vela {

/// A shine that sweeps across its item every `frequency` seconds: `sweep` runs from -1 (left of
/// it) to 1 (right of it) in 0.5 s, and then `shine` fades out in 0.2 s.
class GlimmerUI : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal frequency MEMBER frequency)
    Q_PROPERTY(qreal sweep READ Sweep NOTIFY changed)
    Q_PROPERTY(qreal shine READ Shine NOTIFY changed)

public:
    qreal Sweep() const { return sweep; }
    qreal Shine() const { return shine; }
    /// Schedules the next sweep.
    void SetupGlimmer();

    qreal frequency = 1.5;

signals:
    void changed();

protected:
    void OnEnable() override { SetupGlimmer(); }

private:
    void Set(qreal newSweep, qreal newShine);

    qreal sweep = -1;
    qreal shine = 0;
};

/// Tells, for each new press in its window, whether it fell outside `target`.
class ClickOutsideRectTransform : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetRectTransform MEMBER targetRectTransform)

public:
    QQuickItem* targetRectTransform = nullptr;
    Event<bool> onOutSide;

signals:
    /// The same, for layouts.
    void outSide(bool outside);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(QPointF scenePosition);

    QPointer<QQuickWindow> watched;
};

/// Finds the item that shows its canvas by that item's name, once, looking again twice a second
/// until one has the name.
class FindCamera : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cameraName MEMBER cameraName)
    Q_PROPERTY(QQuickItem* camera READ Camera NOTIFY cameraChanged)

public:
    QQuickItem* Camera() const { return camera; }

    QString cameraName;

signals:
    void cameraChanged();

protected:
    void OnEnable() override { Search(); }

private:
    void Search();

    QPointer<QQuickItem> camera;
};

/// A sparkle where the pointer goes down, from three that take turns.
class TouchEffectController : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Three of {x, y, played}, where `played` counts how often it has started.
    Q_PROPERTY(QVariantList listEffect READ Effects NOTIFY effectsChanged)

public:
    static constexpr int kEffects = 3;

    Q_INVOKABLE void Press(QPointF position);
    void ShowEffect();

    QVariantList Effects() const;
    int Count() const { return count; }

signals:
    void effectsChanged();

private:
    struct Effect {
        QPointF position;
        int played = 0;
    };

    std::array<Effect, kEffects> listEffect;
    QPointF startPos;
    int count = 0;
};

/// Turns its item by so many turns a second about each axis.
class SpriteRotation : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal speedX MEMBER speedX)
    Q_PROPERTY(qreal speedY MEMBER speedY)
    Q_PROPERTY(qreal speedZ MEMBER speedZ)
    Q_PROPERTY(QVector3D angles READ Angles NOTIFY anglesChanged)

public:
    void Rotate(double seconds);
    QVector3D Angles() const { return angles; }

    qreal speedX = 0;
    qreal speedY = 0;
    qreal speedZ = 0;

signals:
    void anglesChanged();

protected:
    void OnEnable() override { SetUpdating(true); }
    void OnFrame() override;

private:
    QVector3D angles;
};

/// A post-processing effect that is not made: it only says so.
class RadialBlur : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Both throw.
    bool IsActive() const;
    bool IsTileCompatible() const;
};

} // namespace vela
