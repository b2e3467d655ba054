#pragma once

#include "framework/core/singleton.h"

class QMouseEvent;
class QTouchEvent;

namespace zemko {

/// The line of sight through a point of the window.
struct TouchRay {
    bool Hits(const QQuickItem& item) const {
        return item.isVisible() && item.contains(item.mapFromScene(origin));
    }

    QPointF origin;
};

struct TouchData {
    /// In the window.
    QPointF touchPoint;
    /// These two are in the camera's coordinates. The movement is since the last down or move.
    QPointF position;
    QPointF deltaTranslation;
    TouchRay ray;
};

using TouchEvent = Event<const TouchData&>;

/// An unseen square that is centred on each touch-down, for a finger to be followed on once it has
/// left its target.
class TouchPlane : public Component, public SingletonMono<TouchPlane> {
    Q_OBJECT

public:
    TouchPlane() { setSize({4000, 4000}); }
    void MoveTo(QPointF scenePoint) {
        setPosition(parentItem()->mapFromScene(scenePoint) - boundingRect().center());
    }
};

/// Turns the first finger, or the left mouse button, on an item into began, moved, ended and click
/// events. It only watches: the input still reaches whatever else takes it.
class TouchHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// A touch anywhere begins a gesture, not only one on the target.
    Q_PROPERTY(bool freeTouch MEMBER freeTouch)
    Q_PROPERTY(float sensitive MEMBER sensitive)
    /// The handler itself when it is not set.
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget)
    /// Without it, moves and the release count only while they are on the target.
    Q_PROPERTY(bool usePlane MEMBER usePlane)
    Q_PROPERTY(bool useMainCamera MEMBER useMainCamera)
    Q_PROPERTY(QString camera MEMBER camera)
    Q_PROPERTY(bool ignorePointerOverUI MEMBER ignorePointerOverUI)

public:
    QQuickItem* Target() { return target ? target.data() : this; }
    void SetTarget(QQuickItem* item) { target = item; }

    /// The item whose coordinates positions are given in: the stage, or the item named `camera`.
    /// None when there is no such item, and then no gesture runs.
    QQuickItem* Camera();
    /// True when something in front of the target takes clicks at this point of the window.
    bool IsPointerOverGameObject(QPointF point);
    /// True once the gesture has moved.
    bool Drag() const { return drag; }

    void ListenTouch(const QTouchEvent& event);
    void ListenMouse(const QMouseEvent& event);
    void HandleTouchDown(QPointF point);
    void HandleTouchMoved(QPointF point);
    void HandleTouchEnded(QPointF point);

    TouchEvent onTouchBegan;
    TouchEvent onTouchMoved;
    TouchEvent onTouchEnded;
    /// After `onTouchEnded`, when there was no move.
    TouchEvent onClick;

signals:
    /// After `onClick`.
    void clickEvent();

protected:
    void OnCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Listen(const QEventPoint& point);
    std::optional<TouchData> Follow(QPointF point);

    bool freeTouch = false;
    float sensitive = 1;
    QPointer<QQuickItem> target;
    bool usePlane = false;
    bool useMainCamera = true;
    QString camera;
    bool ignorePointerOverUI = false;

    bool isTouched = false;
    bool drag = false;
    int finger = 0;
    QPointF touchPosition;
    QPointF touchPoint;
    QPointer<QQuickItem> foundCamera;
};

} // namespace zemko
