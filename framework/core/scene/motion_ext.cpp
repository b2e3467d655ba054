/*
 * Animates the content position of a scrolling view, and flies items along curves. A scroll first
 * settles the layouts, then works out a reachable position and tweens `contentX` and `contentY`
 * towards it, with a named child of the view standing for the running scroll. The jumps differ in
 * their way points alone: they share one routine that builds the point list in scene coordinates
 * and has the curve evaluated at each step of the tween.
 */
#include "framework/core/scene/motion_ext.h"

#include "framework/core/scene/canvas.h"
#include "framework/core/scene/game_object_ext.h"

namespace zemko {
namespace {

constexpr auto kScrollName = "smoothScroll";

qreal Number(const QObject* object, const char* property) {
    // A property that the object lacks reads as 0, so a group without padding needs no special
    // case.
    return object->property(property).toReal();
}

QQuickItem* ContentOf(const QQuickItem* view) {
    return view->property("contentItem").value<QQuickItem*>();
}

/// Positioners and layouts otherwise wait for the next drawn frame. Inner ones go first.
void UpdateLayouts(QQuickItem* root) {
    const std::vector<QQuickItem*> items = FindInTree<QQuickItem>(root);
    std::for_each(items.rbegin(), items.rend(), std::mem_fn(&QQuickItem::ensurePolished));
}

QPointF ScrollPositionOf(const QQuickItem* view, const QQuickItem* target) {
    const QQuickItem* content = ContentOf(view);
    const QQuickItem* group = target;
    // Climbs to the direct child of the content that holds the target. Its padding is taken off
    // below, unless the target is that child itself.
    while (group->parentItem() && group->parentItem() != content)
        group = group->parentItem();
    QPointF wanted = target->mapToItem(content, {});
    if (group != target)
        wanted -= {Number(group, "leftPadding"), Number(group, "topPadding")};

    const QPointF origin(Number(view, "originX"), Number(view, "originY"));
    const QPointF first = origin - QPointF(Number(view, "leftMargin"), Number(view, "topMargin"));
    const QPointF last =
        origin + QPointF(content->width() + Number(view, "rightMargin") - view->width(),
                         content->height() + Number(view, "bottomMargin") - view->height());
    // The lower bound is applied last, so it wins when the content is smaller than the view. With
    // no margins, content 200 high in a view of 300 gives bounds 0 and -100, and the result is 0.
    return {std::max(first.x(), std::min(wanted.x(), last.x())),
            std::max(first.y(), std::min(wanted.y(), last.y()))};
}

/// A Catmull-Rom curve through `points`, at `progress` from 0 to 1.
QPointF CurveAt(const QList<QPointF>& points, double progress) {
    const qsizetype last = points.size() - 1;
    // The cap keeps progress 1 in the last segment, with `t` at 1, which yields the final point
    // exactly. With three points, progress 0.75 is the middle of segment 1. There must be at least
    // two points.
    const qsizetype segment = std::min(qsizetype(progress * last), last - 1);
    const auto at = [&](int step) {
        // The ends have no outer neighbour, so the end point itself stands in for it.
        return points[std::clamp<qsizetype>(segment + step, 0, last)];
    };
    const QPointF a = at(-1), b = at(0), c = at(1), d = at(2);
    const double t = progress * last - segment;
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

Tween Jump(QQuickItem* item, QPointF target, double duration, const QList<QPointF>& offsets) {
    const QPointF start = item->mapToScene(item->boundingRect().center());
    QList<QPointF> points{start};
    // The growing list doubles as the counter: one offset starts from the halfway point, two start
    // from one third and two thirds of the way.
    for (const QPointF offset : offsets)
        points.append(start + (target - start) * points.size() / (offsets.size() + 1) +
                      Canvas::FlipY(offset));
    points.append(target);
    return Tween::Start(item, {.duration = duration}, [item, points](double progress) {
        // The curve is in scene coordinates and is mapped into the current parent at each step, so
        // the item may change parents on the way. While it has none, the step is skipped.
        if (const QQuickItem* parent = item->parentItem())
            item->setPosition(parent->mapFromScene(CurveAt(points, progress)) -
                              item->boundingRect().center());
    });
}

} // namespace

Tween ScrollRectExtensions::SmoothScrollTo(QQuickItem* view, const QQuickItem* target,
                                           double duration) {
    // This must come before positions and sizes are read, or the scroll would aim at an outdated
    // layout.
    UpdateLayouts(view);
    // A flick that is still running would move the content too.
    QMetaObject::invokeMethod(view, "cancelFlick");
    // The tween ends with this owner.
    delete view->findChild<QObject*>(kScrollName, Qt::FindDirectChildrenOnly);
    auto* scroll = new QObject(view);
    scroll->setObjectName(kScrollName);

    // Read after the earlier motion has been stopped, so the new scroll continues from where the
    // content is now.
    const QPointF from(Number(view, "contentX"), Number(view, "contentY"));
    return Tween::To(scroll, from, ScrollPositionOf(view, target), {.duration = duration},
                     [view](QPointF position) {
                         // Whole pixels keep the content from being drawn between pixels while it
                         // moves.
                         view->setProperty("contentX", std::nearbyint(position.x()));
                         view->setProperty("contentY", std::nearbyint(position.y()));
                     });
}

Tween ScrollRectExtensions::SmoothScrollTo(QQuickItem* view, const QString& childName,
                                           double duration) {
    // Trying the items in turn as the starting point lets a path begin at any depth of the
    // content.
    for (const QQuickItem* parent : FindInTree<QQuickItem>(ContentOf(view))) {
        if (const QQuickItem* target = GameObjectExt::Find(parent, childName))
            return SmoothScrollTo(view, target, duration);
    }
    return {};
}

Tween PathTweenExt::DOJump3D(QQuickItem* item, QPointF target, double jumpPower, double duration) {
    return Jump(item, target, duration, {{0, jumpPower}});
}

Tween PathTweenExt::DOJump3D(QQuickItem* item, QPointF target, double duration,
                             QPointF midPointOffset) {
    return Jump(item, target, duration, {midPointOffset});
}

Tween PathTweenExt::DOJump3D(QQuickItem* item, QPointF target, double duration,
                             QPointF midPointOffset1, QPointF midPointOffset2) {
    return Jump(item, target, duration, {midPointOffset1, midPointOffset2});
}

} // namespace zemko
