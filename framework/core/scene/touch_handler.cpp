/*
 * Turns the window's pointer events into one gesture at a time. The event filter splits touch from
 * mouse, each listener keeps a single finger or the left button, and Listen() maps the point's
 * state to a down, a move or an end. Only an accepted down sets `isTouched`, without which moves
 * and releases are dropped. Follow() measures movement from `touchPosition`, so that changes only
 * after a move has been measured.
 */
#include "framework/core/scene/touch_handler.h"

#include <QMouseEvent>

namespace zemko {
namespace {

/// The frontmost item at `point` that takes clicks, or else `target` when that is reached first.
const QQuickItem* FrontmostAt(const QQuickItem* item, QPointF point, const QQuickItem* target) {
    const bool inside = TouchRay{point}.Hits(*item);
    // Children can reach outside an item that does not clip, so a miss alone must not end the
    // search.
    if (!item->isVisible() || (item->clip() && !inside))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // Among equal z the later child is in front, so the sort must be stable: A, B, C at z 0, 1, 0
    // become A, C, B, and the reversed walk tries B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem* found = FrontmostAt(*child, point, target))
            return found;
    }
    // A Text accepts buttons for the sake of its links, and lets other clicks through.
    const bool takesClicks =
        item->isEnabled() && item->acceptedMouseButtons() && !item->inherits("QQuickText");
    return inside && (item == target || takesClicks) ? item : nullptr;
}

} // namespace

void TouchHandler::OnCreate() {
    const auto watch = [this](QQuickWindow* window) {
        if (window)
            window->installEventFilter(this);
    };
    connect(this, &QQuickItem::windowChanged, this, watch);
    // The signal tells only of later changes, so a window already present is hooked up here.
    watch(window());
}

bool TouchHandler::eventFilter(QObject*, QEvent* event) {
    if (IsActive() && event->isPointerEvent()) {
        Guarded([&] {
            if (const auto* touch = dynamic_cast<QTouchEvent*>(event))
                ListenTouch(*touch);
            else if (const auto* mouse = dynamic_cast<QMouseEvent*>(event))
                ListenMouse(*mouse);
        });
    }
    return false;
}

QQuickItem* TouchHandler::Camera() {
    if (useMainCamera || camera.isEmpty())
        return Stage::Ins().Root();
    if (!foundCamera)
        foundCamera = Stage::Ins().Root()->findChild<QQuickItem*>(camera);
    return foundCamera;
}

bool TouchHandler::IsPointerOverGameObject(QPointF point) {
    const QQuickItem* front = FrontmostAt(Stage::Ins().Root(), point, Target());
    // An ancestor comes back only when nothing inside it took the point, so it counts as
    // background. A child of the target that takes clicks does count as in front.
    return front && front != Target() && !front->isAncestorOf(Target());
}

void TouchHandler::ListenTouch(const QTouchEvent& event) {
    if (event.points().isEmpty())
        return;
    const QEventPoint& first = event.points().first();
    if (event.type() == QEvent::TouchBegin)
        finger = first.id();
    if (first.id() == finger)
        Listen(first);
}

void TouchHandler::ListenMouse(const QMouseEvent& event) {
    // Qt repeats a touch that nothing took as mouse events, and a second press as a double click.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen ||
        event.type() == QEvent::MouseButtonDblClick)
        return;
    // A move has no button of its own, so the held ones are tested.
    if (event.type() == QEvent::MouseMove ? event.buttons().testFlag(Qt::LeftButton)
                                          : event.button() == Qt::LeftButton)
        Listen(event.points().first());
}

void TouchHandler::Listen(const QEventPoint& point) {
    const QPointF at = point.scenePosition();
    if (point.state() == QEventPoint::Pressed) {
        // Cleared first, so that the moves and release of a refused press are ignored.
        isTouched = false;
        if (ignorePointerOverUI || !IsPointerOverGameObject(at))
            HandleTouchDown(at);
    } else if (isTouched && point.state() == QEventPoint::Updated) {
        HandleTouchMoved(at);
    } else if (isTouched && point.state() == QEventPoint::Released) {
        HandleTouchEnded(at);
    }
}

void TouchHandler::HandleTouchDown(QPointF point) {
    drag = false;
    const TouchRay ray{point};
    if (!Camera() || (!freeTouch && !ray.Hits(*Target())))
        return;
    const QPointF targetPosition = Target()->mapToItem(Camera(), Target()->boundingRect().center());
    touchPoint = point;
    // A free touch measures its first move from the target's centre: with that at x 100, a press
    // at 300 and a move to 310 give 210, times `sensitive`. Later moves count from the finger.
    touchPosition = freeTouch ? targetPosition : Camera()->mapFromScene(point);
    isTouched = true;
    TouchPlane::Ins().MoveTo(Camera()->mapToScene(touchPosition));
    onTouchBegan({point, targetPosition, {}, ray});
}

void TouchHandler::HandleTouchMoved(QPointF point) {
    // Stores the new point while comparing the old one, since a repeated position must not count
    // as a drag and cost the click.
    if (!Camera() || std::exchange(touchPoint, point) == point)
        return;
    drag = true;
    if (const std::optional<TouchData> data = Follow(point)) {
        touchPosition = data->position;
        onTouchMoved(*data);
    }
}

void TouchHandler::HandleTouchEnded(QPointF point) {
    const std::optional<TouchData> data = Follow(point);
    if (!data)
        return;
    onTouchEnded(*data);
    isTouched = false;
    if (!drag) {
        onClick(*data);
        emit clickEvent();
    }
}

std::optional<TouchData> TouchHandler::Follow(QPointF point) {
    const TouchRay ray{point};
    if (!Camera() || !ray.Hits(usePlane ? TouchPlane::Ins() : *Target()))
        return std::nullopt;
    const QPointF position = Camera()->mapFromScene(point);
    return TouchData{point, position, (position - touchPosition) * sensitive, ray};
}

} // namespace zemko
