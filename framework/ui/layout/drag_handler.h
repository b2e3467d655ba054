#pragma once

#include <QPointer>
#include <QQuickItem>

namespace zemko {

/// One step of a drag, in the window's coordinates.
struct DragEvent {
    QPointF pressPosition;
    QPointF position;
    /// Since the step before.
    QPointF delta;
};

/// An item that is dragged with a finger or the mouse.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnInitializePotentialDrag(const DragEvent& event) = 0;
    virtual void OnBeginDrag(const DragEvent& event) = 0;
    virtual void OnDrag(const DragEvent& event) = 0;
    virtual void OnEndDrag(const DragEvent& event) = 0;
    /// Whether it, or a handler that it handed over to, claims the running gesture. One that nobody
    /// claims is free for an enclosing Flickable to take.
    virtual bool ClaimsDrag() const = 0;
};

/// Hands the gestures along an axis on which its owner does not move to the nearest enclosing
/// handler. The owner looks at `RouteToParent` after each call, and acts only when it is off.
class ForwardParentDrag : public IDragHandler {
public:
    explicit ForwardParentDrag(QQuickItem* owner) : owner(owner) {}

    void FindAndStoreNestedParent();
    /// None before the first search, and when nothing encloses the owner.
    IDragHandler* Parent() const { return dynamic_cast<IDragHandler*>(parent.data()); }

    void OnInitializePotentialDrag(const DragEvent& event) override;
    void OnBeginDrag(const DragEvent& event) override;
    void OnDrag(const DragEvent& event) override;
    void OnEndDrag(const DragEvent& event) override;
    bool ClaimsDrag() const override { return RouteToParent && Parent() && Parent()->ClaimsDrag(); }
    /// Gives the rest of the gesture away, whichever way it runs.
    void HandOver(const DragEvent& event);

    bool RouteToParent = false;
    bool Horizontal = true;
    bool Vertical = false;

private:
    QQuickItem* owner;
    QPointer<QQuickItem> parent;
    bool cachedParent = false;
};

/// Turns the mouse events of an item, and those that it filters for its children, into the calls
/// of its IDragHandler. Of nested handlers only the innermost is called. A gesture stays with a
/// text field, with an item that keeps its grab, and with a Flickable that scrolls that way.
class DragRecognizer {
public:
    DragRecognizer(QQuickItem& item, IDragHandler& handler);

    /// True when `receiver` must not see the event.
    bool Filter(QQuickItem* receiver, QEvent* event);
    /// Ends a running drag where it is, as when the grab is lost.
    void End();

private:
    enum class Phase { Idle, Pressed, Dragging };

    void Press(QQuickItem* receiver, QPointF position);
    void Move(QQuickItem* receiver, QPointF position);
    bool BelongsToChild(const QQuickItem* receiver, QPointF movement) const;

    QQuickItem& item;
    IDragHandler& handler;
    Phase phase = Phase::Idle;
    DragEvent step;
};

} // namespace zemko
