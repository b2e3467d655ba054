/*
 * Turns the device's safe area into anchors, and lets a backdrop undo them. A display change
 * reaches Refresh(), which calls ForceRefresh() if something differs; that applies the anchors and
 * then raises onApplied, on which InvertSafeArea recomputes its own place.
 */
#include "framework/core/device/safe_area.h"

#include "framework/core/scene/game_object_ext.h"
#include "platform/ports/device/display.h"

namespace zemko {

void SafeArea::OnCreate() {
    Display::Ins().changed.Add(this, &SafeArea::Refresh);
    ForceRefresh();
}

void SafeArea::SetApplyTop(bool apply) {
    applyTop = apply;
    Guarded([this] { ForceRefresh(); });
}

void SafeArea::SetApplyBottom(bool apply) {
    applyBottom = apply;
    Guarded([this] { ForceRefresh(); });
}

QRectF SafeArea::GetSafeArea() {
    return Display::Ins().SafeArea();
}

void SafeArea::Refresh() {
    if (GetSafeArea() != lastSafeArea || Display::Ins().ScreenSize() != lastScreenSize)
        ForceRefresh();
}

void SafeArea::ForceRefresh() {
    const QRectF area = GetSafeArea();
    // The setters can run before the component is complete. A NaN in any edge makes the sum NaN,
    // and an empty screen would mean dividing by zero below.
    if (!isComponentComplete() || std::isnan(area.right() + area.bottom()) ||
        Display::Ins().ScreenSize().isEmpty())
        return;
    ApplySafeArea(area);
    onApplied();
    emit applied();
}

QRectF SafeArea::UpdateConform(QRectF area) const {
    const QSize screen = Display::Ins().ScreenSize();
    if (!conformX)
        area.setRect(0, area.y(), screen.width(), area.height());
    if (!conformY)
        area.setRect(area.x(), 0, area.width(), screen.height());
    return area;
}

void SafeArea::ApplySafeArea(QRectF area) {
    // Recorded only when really applied, so after a skipped ForceRefresh() the next Refresh()
    // still sees a difference.
    lastSafeArea = area;
    lastScreenSize = Display::Ins().ScreenSize();
    // As fractions of the screen: on a height of 2000, an area from y 100 to 1900 gives 0.05 and
    // 0.95. With the origin at the bottom, top() is the lower edge.
    const QRectF share =
        QTransform::fromScale(1.0 / lastScreenSize.width(), 1.0 / lastScreenSize.height())
            .mapRect(UpdateConform(area));
    // Scaling can round the far edge slightly off 1, hence the tolerance.
    applyingSafeArea = share.top() != 0 || std::abs(share.bottom() - 1) >= 1e-6;
    RectTransform{.anchorMin = applyBottom ? share.topLeft() : QPointF(0, 0),
                  .anchorMax = applyTop ? share.bottomRight() : QPointF(1, 1)}
        .ApplyTo(this);
}

void InvertSafeArea::OnCreate() {
    if (!parentSafeArea)
        parentSafeArea = GameObjectExt::FindInParents<SafeArea>(this);
}

void InvertSafeArea::OnFirstFrame() {
    if (!parentSafeArea)
        return;
    // Taken before the first Apply(), which overwrites the item's own place.
    authored = useNormal ? RectTransform{.anchorMax = {1, 1}} : RectTransform::Of(this);
    parentSafeArea->onApplied.Add(this, &InvertSafeArea::Apply);
    Apply();
}

void InvertSafeArea::Apply() {
    if (!parentSafeArea)
        return;
    const RectTransform panel = parentSafeArea->Panel();
    const QPointF span = panel.anchorMax - panel.anchorMin;
    if (span.x() <= 0 || span.y() <= 0)
        return;
    // Scales screen fractions to item units. A panel 900 high that spans 0.05 to 0.95 implies a
    // full height of 1000, so the offsets below reach 50 beyond each end.
    const QTransform toScreen = QTransform::fromScale(parentSafeArea->width() / span.x(),
                                                      parentSafeArea->height() / span.y());

    // From the authored place each time, or every resize of the window would add to the growth.
    RectTransform place = authored;
    place.SetOffsets(parentSafeArea->ApplyBottom() ? -toScreen.map(panel.anchorMin)
                                                   : place.OffsetMin(),
                     parentSafeArea->ApplyTop() ? toScreen.map(QPointF(1, 1) - panel.anchorMax)
                                                : place.OffsetMax());
    // Comes after SetOffsets(), so the height added to the width is the stretched one.
    if (!useNormal)
        place.sizeDelta.rx() += place.Geometry(parentItem()->size()).height();
    place.ApplyTo(this);
}

} // namespace zemko
