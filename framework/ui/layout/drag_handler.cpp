/*
 * Turns mouse events into the steps of a drag, and passes a drag along the wrong axis on to an
 * enclosing handler. DragRecognizer::Filter() takes the phase from Idle through Pressed to
 * Dragging and calls the handler on the way. ForwardParentDrag picks the route from the direction
 * at the start of a drag, and RouteToParent then holds for the later steps until the end clears
 * it.
 */
#include "framework/ui/layout/drag_handler.h"

#include "framework/core/scene/game_object_ext.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace zemko {
namespace {

/// Flickable has no public header, so it is known by its properties.
bool Scrolls(const QQuickItem& item, bool sideways) {
    // Content that fits does not count: 300 wide in a Flickable of 300 leaves the drag to the
    // handler.
    if (!item.inherits("QQuickFlickable") || !item.property("interactive").toBool())
        return false;
    return sideways ? item.property("contentWidth").toReal() > item.width()
                    : item.property("contentHeight").toReal() > item.height();
}

} // namespace

void ForwardParentDrag::FindAndStoreNestedParent() {
    // Starts above the owner, which would otherwise find itself. The flag below also remembers
    // that there was no parent, so a later change of parents is not noticed without another call.
    parent =
        dynamic_cast<QQuickItem*>(GameObjectExt::FindInParents<IDragHandler>(owner->parentItem()));
    cachedParent = true;
}

void ForwardParentDrag::OnInitializePotentialDrag(const DragEvent& event) {
    if (!cachedParent)
        FindAndStoreNestedParent();
    if (Parent())
        Parent()->OnInitializePotentialDrag(event);
}

void ForwardParentDrag::OnBeginDrag(const DragEvent& event) {
    const qreal across = std::abs(event.delta.x());
    const qreal down = std::abs(event.delta.y());
    RouteToParent = false;
    // With the default axes a movement of (3, 8) is handed over and (8, 3) stays. An exact
    // diagonal stays with the owner.
    if ((!Horizontal && across > down) || (!Vertical && across < down))
        HandOver(event);
}

void ForwardParentDrag::HandOver(const DragEvent& event) {
    // Set even without a parent, so the owner still keeps out of the gesture.
    RouteToParent = true;
    if (Parent())
        Parent()->OnBeginDrag(event);
}

void ForwardParentDrag::OnDrag(const DragEvent& event) {
    if (RouteToParent && Parent())
        Parent()->OnDrag(event);
}

void ForwardParentDrag::OnEndDrag(const DragEvent& event) {
    if (std::exchange(RouteToParent, false) && Parent())
        Parent()->OnEndDrag(event);
}

DragRecognizer::DragRecognizer(QQuickItem& item, IDragHandler& handler)
    : item(item), handler(handler) {
    item.setAcceptedMouseButtons(Qt::LeftButton);
    item.setFiltersChildMouseEvents(true);
}

bool DragRecognizer::Filter(QQuickItem* receiver, QEvent* event) {
    if (!event->isSinglePointEvent())
        return false;
    const QPointF position = static_cast<QSinglePointEvent*>(event)->scenePosition();
    Guarded([&] {
        if (event->type() == QEvent::MouseButtonPress)
            Press(receiver, position);
        else if (event->type() == QEvent::MouseMove)
            Move(receiver, position);
        else if (event->type() == QEvent::MouseButtonRelease)
            End();
    });
    // True once the handler claims the drag. A release has cleared it in End(), so the receiver
    // still sees that event.
    return item.keepMouseGrab();
}

void DragRecognizer::End() {
    item.setKeepMouseGrab(false);
    // The phase is reset before the call, so an End() from within the handler does not report the
    // end twice.
    if (std::exchange(phase, Phase::Idle) == Phase::Dragging)
        Guarded([this] { handler.OnEndDrag(step); });
}

void DragRecognizer::Press(QQuickItem* receiver, QPointF position) {
    // Closes a drag whose release never arrived.
    End();
    if (GameObjectExt::FindInParents<IDragHandler>(receiver) != &handler)
        return;
    phase = Phase::Pressed;
    step = {.pressPosition = position, .position = position};
    handler.OnInitializePotentialDrag(step);
}

void DragRecognizer::Move(QQuickItem* receiver, QPointF position) {
    // `step` stays at the press until the drag starts, so small moves add up: with a start
    // distance of 10, moves of 4 and 7 the same way begin it at 11.
    const QPointF delta = position - step.position;
    if (phase == Phase::Pressed) {
        if (std::hypot(delta.x(), delta.y()) < QGuiApplication::styleHints()->startDragDistance())
            return;
        phase = BelongsToChild(receiver, delta) ? Phase::Idle : Phase::Dragging;
        if (phase == Phase::Dragging)
            handler.OnBeginDrag({step.pressPosition, position, delta});
        // Asked again because OnBeginDrag() can lead to End(). The claim is known only after that
        // call, which chooses the route.
        if (phase == Phase::Dragging && handler.ClaimsDrag())
            item.grabMouse();
    }
    if (phase != Phase::Dragging)
        return;
    // The move that starts a drag also comes here, so OnBeginDrag() and the first OnDrag() carry
    // the same delta.
    step = {step.pressPosition, position, delta};
    handler.OnDrag(step);
    item.setKeepMouseGrab(handler.ClaimsDrag());
}

bool DragRecognizer::BelongsToChild(const QQuickItem* receiver, QPointF movement) const {
    const bool sideways = std::abs(movement.x()) >= std::abs(movement.y());
    for (; receiver && receiver != &item; receiver = receiver->parentItem()) {
        if (receiver->keepMouseGrab() ||
            receiver->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ||
            Scrolls(*receiver, sideways))
            return true;
    }
    return false;
}

} // namespace zemko
