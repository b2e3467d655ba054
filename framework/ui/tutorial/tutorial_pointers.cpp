/*
 * Places the two pointers of a tutorial step, the focus frame and the hand. SetStepConfig() has to
 * run before the frame is focused, because the focus methods and ZoomTo() read the padding,
 * offsets and zoom choice that it stores. Both focus methods end in ZoomTo(), which shrinks the
 * frame onto its destination. For the hand, taps, drags and hiding all pass through SetGesture(),
 * which stops a running drag pass.
 */
#include "framework/ui/tutorial/tutorial_pointers.h"

#include "framework/core/scene/canvas.h"
#include "framework/ui/tutorial/tutorial_asset.h"

namespace zemko {

void UITutorialFocus::SetStepConfig(const TutorialStep* step) {
    if (!step)
        return;
    zoomIn = !step->skipZoomIn;
    // Cleared first, or a step without its own padding would keep that of the step before.
    OverridedPadding.reset();
    if (step->overridePadding)
        OverridedPadding.emplace(Canvas::FromDesign(step->zoomPadding.x()),
                                 Canvas::FromDesign(step->zoomPadding.y()));
    PositionOffset = step->overridePosOffset ? Canvas::FromDesign(step->zoomPosOffset) : QPointF();
    AnchorPosOffset =
        step->overrideAnchorPosOffset ? Canvas::FromDesign(step->zoomAnchorPosOffset) : QPointF();
    // Reads NonForce, which therefore has to be set before the step is configured.
    ShowMaskedFocus = !NonForce && (!step->showHandFocus || step->showMaskedFocus);
}

void UITutorialFocus::FocusToTarget(const QQuickItem* target) {
    const QRectF place = mapRectFromItem(target, target->boundingRect());
    // The padding is added to the whole size, so half of it falls on each side: a 100 by 40 target
    // with padding 20 by 20 gets a 120 by 60 frame.
    ZoomTo(place.center() + PositionOffset, place.size() + OverridedPadding.value_or(padding));
    setVisible(!NonForce);
}

void UITutorialFocus::FocusToPosition(QPointF position, QSizeF size) {
    ZoomTo(position + AnchorPosOffset, size);
    setVisible(true);
}

void UITutorialFocus::Hide() {
    zoom.Kill();
    destination = {};
    setVisible(false);
}

void UITutorialFocus::ZoomTo(QPointF centre, QSizeF finalSize) {
    const auto around = [centre](QSizeF size) {
        return QRectF(centre - QPointF(size.width(), size.height()) / 2, size);
    };
    const auto resize = [=, this](QSizeF size) {
        frame = around(size);
        // The hole counts as zooming until its size equals the final one exactly.
        zooming = size != finalSize;
        emit changed();
    };
    destination = around(finalSize);
    zoom.Kill();
    // Starts at once from a frame as large as this item, centred on the target, so that the
    // previous step's frame does not linger until the tween's first update.
    resize(size());
    zoom = Tween::To(this, size(), finalSize,
                     {.duration = zoomIn ? zoomDuration : 0, .ease = zoomEase}, resize);
}

void UITutorialHand::Show(const QQuickItem* target) {
    setPosition(target->mapToItem(parentItem(), target->boundingRect().center()) + positionOffset);
    Play();
}

void UITutorialHand::Show(QPointF position) {
    setPosition(position + anchorOffset);
    Play();
}

void UITutorialHand::PlayDrag(QPointF from, QPointF to, float duration) {
    dragFrom = from + anchorOffset;
    dragTo = to + anchorOffset;
    dragDuration = duration;
    // Stops a pass that would still move the hand, and turns `dragging` off, so that a drag
    // straight after another is a change for the layout.
    Hide();
    setPosition(dragFrom);
    SetGesture(false, true);
}

void UITutorialHand::OnDragStart() {
    // A call during a pass is ignored instead of starting the drag over.
    if (!dragging || pass.IsPlaying())
        return;
    const auto goBack = [this] {
        setPosition(dragFrom);
        emit dragEnded();
    };
    pass = Tween::To(this, dragFrom, dragTo,
                     {.duration = dragDuration, .ease = QEasingCurve::Linear, .onComplete = goBack},
                     [this](QPointF position) { setPosition(position); });
}

void UITutorialHand::SetGesture(bool touch, bool drag) {
    pass.Kill();
    touching = touch;
    dragging = drag;
    setVisible(touch || drag);
    emit gestureChanged();
}

} // namespace zemko
