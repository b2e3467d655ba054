/*
 * Turns finger distances and wheel notches into one clamped scale. Pinch, Wheel and ResetImage all
 * go through SetScale, and a positive `initialDistance` is what marks a pinch as running.
 */
#include "app/image/viewer/ui_zoom_image.h"

#include <cmath>

namespace vela {
namespace {

constexpr qreal kWheelStep = 1.15;

} // namespace

void UIZoomImage::Pinch(qreal distance, bool began) {
    const bool was = IsPinching();
    // A new finger sets a new baseline, so the scale does not jump. From 100 apart at scale 1,
    // moving to 150 gives 1.5. A zero distance leaves no pinch running, so the next call starts
    // over instead of dividing by zero.
    if (began || !was) {
        // Two fingers on one spot give no ratio to zoom by.
        initialDistance = distance > 0 ? distance : 0;
        initialScale = scale;
    } else {
        SetScale(initialScale * distance / initialDistance);
    }
    if (was != IsPinching())
        emit pinchingChanged();
}

void UIZoomImage::EndPinch() {
    if (!IsPinching())
        return;
    initialDistance = 0;
    emit pinchingChanged();
}

void UIZoomImage::Wheel(qreal steps) {
    SetScale(scale * std::pow(kWheelStep, steps));
}

QPointF UIZoomImage::WheelAt(qreal steps, QPointF pointer, QPointF position, QSizeF view) {
    const qreal before = scale;
    Wheel(steps);
    // `spot` is the pointer's place as a fraction of the picture. In a 400 wide view at scale 1,
    // unscrolled, a pointer at 100 gives 0.25; one step makes the picture 460 wide, and the new
    // position is 115 - 100 = 15, within the limit of 60.
    const auto axis = [&](qreal at, qreal scrolled, qreal extent) {
        const auto offset = [extent](qreal picture) { return std::max(0.0, extent - picture) / 2; };
        const qreal old = extent * before;
        const qreal now = extent * scale;
        const qreal spot = (scrolled + at - offset(old)) / old;
        return std::clamp(offset(now) + spot * now - at, 0.0, std::max(0.0, now - extent));
    };
    return {axis(pointer.x(), position.x(), view.width()),
            axis(pointer.y(), position.y(), view.height())};
}

void UIZoomImage::ResetImage() {
    SetScale(1);
}

void UIZoomImage::SetScale(qreal value) {
    // Needs `minScale` to be no greater than `maxScale`, as std::clamp is undefined otherwise.
    value = std::clamp(value, minScale, maxScale);
    if (value == scale)
        return;
    scale = value;
    emit scaleChanged();
}

} // namespace vela
