#pragma once

#include "platform/engine/tween.h"

#include <QQuickItem>

/// `view` is a Flickable, or one of its kind.
namespace zemko::ScrollRectExtensions {

/// Brings `target` to the view's top-left corner, less the content's padding, as far as the content
/// reaches. It takes over from an earlier scroll of that view.
Tween SmoothScrollTo(QQuickItem* view, const QQuickItem* target, double duration = 0.5);
/// The same for the first item of that name or path in the content. Nothing when there is none.
Tween SmoothScrollTo(QQuickItem* view, const QString& childName, double duration = 0.5);

} // namespace zemko::ScrollRectExtensions

/// Moves an item's centre to `target`, a point of the scene, on a curve through one or two points
/// along the way. Their offsets have y up.
namespace zemko::PathTweenExt {

Tween DOJump3D(QQuickItem* item, QPointF target, double jumpPower, double duration);
Tween DOJump3D(QQuickItem* item, QPointF target, double duration, QPointF midPointOffset);
Tween DOJump3D(QQuickItem* item, QPointF target, double duration, QPointF midPointOffset1,
               QPointF midPointOffset2);

} // namespace zemko::PathTweenExt
