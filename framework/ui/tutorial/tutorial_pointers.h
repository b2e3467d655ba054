#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/tween.h"

namespace zemko {

struct TutorialStep;

/// The frame around a step's target, and the mask over everything else. It fills the overlay, and
/// `frame` is the hole in it.
class UITutorialFocus : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF frame MEMBER frame NOTIFY changed)
    /// While it zooms in, the hole takes no touches either.
    Q_PROPERTY(bool zooming MEMBER zooming NOTIFY changed)
    Q_PROPERTY(bool showMaskedFocus MEMBER ShowMaskedFocus NOTIFY changed)
    Q_PROPERTY(float zoomDuration MEMBER zoomDuration)
    Q_PROPERTY(QSizeF padding MEMBER padding)

public:
    void SetStepConfig(const TutorialStep* step);

    /// In a tutorial that is not forced, the frame stays hidden.
    void FocusToTarget(const QQuickItem* target);
    /// `position` is the centre. No padding is added.
    void FocusToPosition(QPointF position, QSizeF size);
    void Hide();

    /// Where the frame comes to rest.
    QRectF Destination() const { return destination; }

    bool zoomIn = true;
    float zoomDuration = 0.5;
    QEasingCurve::Type zoomEase = QEasingCurve::InQuad;
    QSizeF padding{20, 20};
    bool ShowMaskedFocus = true;
    std::optional<QSizeF> OverridedPadding;
    QPointF PositionOffset;
    QPointF AnchorPosOffset;
    bool NonForce = false;

signals:
    void changed();

private:
    void ZoomTo(QPointF centre, QSizeF size);

    QRectF frame;
    QRectF destination;
    bool zooming = false;
    Tween zoom;
};

/// The hand that taps a target or drags between two points. Its position is its fingertip, and its
/// layout plays the gestures.
class UITutorialHand : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool touching MEMBER touching NOTIFY gestureChanged)
    Q_PROPERTY(bool dragging MEMBER dragging NOTIFY gestureChanged)
    Q_PROPERTY(QPointF positionOffset MEMBER positionOffset)
    Q_PROPERTY(QPointF anchorOffset MEMBER anchorOffset)

public:
    void Show(const QQuickItem* target);
    void Show(QPointF position);
    /// Taps where it is.
    void Play() { SetGesture(true, false); }
    void PlayDrag(QPointF from, QPointF to, float duration);
    /// One pass of the drag. The layout calls it, and again after each dragEnded().
    Q_INVOKABLE void OnDragStart();
    void Hide() { SetGesture(false, false); }

    /// Added to a target's centre, and to bare positions.
    QPointF positionOffset;
    QPointF anchorOffset;

signals:
    void gestureChanged();
    void dragEnded();

private:
    void SetGesture(bool touch, bool drag);

    bool touching = false;
    bool dragging = false;
    QPointF dragFrom;
    QPointF dragTo;
    float dragDuration = 0;
    Tween pass;
};

} // namespace zemko
