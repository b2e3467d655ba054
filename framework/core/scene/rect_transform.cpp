/*
 * Places items by anchors, offsets and a pivot, measured with y up, and keeps them placed when the
 * parent changes or is resized. Applying a transform stores it in a keeper object, a named child
 * of the item, which listens to the current parent and writes the item's position and size.
 * Reading a transform returns the stored one, or derives one from the item's geometry. The stretch
 * helpers fill in common anchor settings and go through the same route.
 */
#include "framework/core/scene/rect_transform.h"

#include "framework/core/scene/canvas.h"

namespace zemko {
namespace {

constexpr auto kKeeperName = "rectTransform";

QPointF Scaled(QPointF point, QPointF factors) {
    return {point.x() * factors.x(), point.y() * factors.y()};
}

/// Lives as a child of the item that it keeps in place.
class Keeper : public QObject {
public:
    explicit Keeper(QQuickItem* item) : QObject(item), item(item) {
        setObjectName(kKeeperName);
        // Moving the item to another parent leads to a new placement there, with the same
        // transform.
        connect(item, &QQuickItem::parentChanged, this, &Keeper::FollowParent);
    }

    static Keeper* Of(const QQuickItem* item) {
        return dynamic_cast<Keeper*>(
            item->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly));
    }

    void FollowParent() {
        // Without this, the former parent's size changes would still move the item.
        disconnect(parentWidth);
        disconnect(parentHeight);
        // An item without a parent waits: its keeper places it once it gets one.
        if (const QQuickItem* parent = item->parentItem()) {
            parentWidth = connect(parent, &QQuickItem::widthChanged, this, &Keeper::Place);
            parentHeight = connect(parent, &QQuickItem::heightChanged, this, &Keeper::Place);
            Place();
        }
    }

    RectTransform transform;

private:
    void Place() {
        const QRectF geometry = transform.Geometry(item->parentItem()->size());
        item->setPosition(geometry.topLeft());
        item->setSize(geometry.size());
    }

    QQuickItem* item;
    QMetaObject::Connection parentWidth;
    QMetaObject::Connection parentHeight;
};

void Stretch(QQuickItem* item, const RectTransform& transform) {
    // The geometry is computed for an unscaled item, so a leftover scale would make it miss the
    // parent's edges.
    item->setScale(1);
    transform.ApplyTo(item);
}

} // namespace

RectTransform RectTransform::Of(const QQuickItem* item) {
    // The stored transform wins over the item's geometry, so its anchors and pivot survive.
    if (const Keeper* keeper = Keeper::Of(item))
        return keeper->transform;
    const QRectF place = Canvas::FlipY({item->position(), item->size()}, 0);
    // Both anchors sit at the parent's top-left corner, so the parent's size isn't needed. An item
    // at (10, 20), 100 by 50, gets offsets from (10, -70) to (110, -20).
    RectTransform transform{.anchorMin = {0, 1}, .anchorMax = {0, 1}};
    transform.SetOffsets(place.topLeft(), place.bottomRight());
    return transform;
}

void RectTransform::ApplyTo(QQuickItem* item) const {
    Keeper* keeper = Keeper::Of(item);
    if (!keeper)
        keeper = new Keeper(item);
    keeper->transform = *this;
    // Needed for an existing keeper too, since this is what puts the new transform into effect.
    // The transform must be stored before it.
    keeper->FollowParent();
}

QRectF RectTransform::Geometry(QSizeF parent) const {
    const QPointF extent(parent.width(), parent.height());
    return Canvas::FlipY(
        {Scaled(extent, anchorMin) + OffsetMin(), Scaled(extent, anchorMax) + OffsetMax()},
        parent.height());
}

QPointF RectTransform::OffsetMin() const {
    // With size 100 by 50, a pivot of (0.5, 0.5) and position (0, 0), this is (-50, -25).
    return anchoredPosition - Scaled(sizeDelta, pivot);
}

void RectTransform::SetOffsets(QPointF min, QPointF max) {
    sizeDelta = max - min;
    // The reverse of OffsetMin(). It uses the size just set, so the order matters, and the pivot
    // stays unchanged.
    anchoredPosition = min + Scaled(sizeDelta, pivot);
}

void RectTransormExt::FitParent(QQuickItem* item, QPointF size, QPointF anchorPosition) {
    const bool negligible = QPointF::dotProduct(size, size) < 1e-10;
    Stretch(item, {{0, 0},
                   {1, 1},
                   RectTransform::Of(item).pivot,
                   anchorPosition,
                   negligible ? QPointF() : size});
}

void RectTransormExt::MidStretch(QQuickItem* item, qreal height, qreal posY) {
    Stretch(item, {{0, 0.5}, {1, 0.5}, RectTransform::Of(item).pivot, {0, posY}, {0, height}});
}

void RectTransormExt::TopStretch(QQuickItem* item, qreal height, qreal posY) {
    // The pivot lies on the top edge, so height 30 at `posY` 0 in a parent 100 high covers y from
    // 70 to 100 upwards, which is 0 to 30 in item coordinates.
    Stretch(item, {{0, 1}, {1, 1}, {0.5, 1}, {0, posY}, {0, height}});
}

void RectTransormExt::BottomStretch(QQuickItem* item, qreal height, qreal posY) {
    Stretch(item, {{0, 0}, {1, 0}, {0.5, 0}, {0, posY}, {0, height}});
}

void RectTransormExt::RightStretch(QQuickItem* item, qreal width, qreal posX) {
    Stretch(item, {{0, 0}, {0, 1}, {0, 0.5}, {posX, 0}, {width, 0}});
}

QPointF RectTransormExt::ConvertToPositionOfTarget(const QQuickItem* item,
                                                   const QQuickItem* target) {
    // An empty rectangle carries the pivot point through the flip. For an item 100 by 40 with
    // pivot (0.5, 1), it ends at (50, 0), the middle of the top edge.
    const QRectF pivot(Scaled({item->width(), item->height()}, RectTransform::Of(item).pivot),
                       QSizeF(0, 0));
    return item->mapToItem(target, Canvas::FlipY(pivot, item->height()).topLeft());
}

} // namespace zemko
