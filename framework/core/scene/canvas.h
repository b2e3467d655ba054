#pragma once

#include <QRectF>

/// The one place where positions from settings and tables become those of the item tree. They are
/// given with y up, and some in units of a 1080-wide canvas; items have y down.
namespace zemko::Canvas {

inline constexpr qreal kDesignWidth = 1080;

/// An offset, either way.
constexpr QPointF FlipY(QPointF offset) {
    return {offset.x(), -offset.y()};
}

/// A rectangle inside something `height` high, either way.
constexpr QRectF FlipY(const QRectF& rect, qreal height) {
    return {rect.x(), height - rect.bottom(), rect.width(), rect.height()};
}

/// A length of the design canvas, on the stage as wide as it is now.
qreal FromDesign(qreal length);
/// The same for an offset with y up.
QPointF FromDesign(QPointF offset);

} // namespace zemko::Canvas
