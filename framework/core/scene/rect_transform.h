#pragma once

#include <QQuickItem>

namespace zemko {

/// Where an item sits in its parent, with y up. The anchors are shares of the parent's size, and
/// the pivot a share of the item's own.
struct RectTransform {
    /// What was last applied to the item or, before that, its present place.
    static RectTransform Of(const QQuickItem* item);
    /// Places the item, and keeps it so when its parent is resized or replaced.
    void ApplyTo(QQuickItem* item) const;

    /// The item's geometry, with y down.
    QRectF Geometry(QSizeF parent) const;

    /// From the lower anchor to the lower-left corner, and from the upper one to the upper-right.
    QPointF OffsetMin() const;
    QPointF OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(QPointF min, QPointF max);

    QPointF anchorMin;
    QPointF anchorMax;
    QPointF pivot{0.5, 0.5};
    QPointF anchoredPosition;
    /// How much larger it is than the space between the anchors.
    QPointF sizeDelta;
};

/// Anchor presets. Positions have y up.
namespace RectTransormExt {

/// Pins a point of the item to the same point of its parent.
struct AnchorPreset {
    void operator()(QQuickItem* item, QPointF size = {}, QPointF anchorPosition = {}) const {
        RectTransform{point, point, point, anchorPosition, size}.ApplyTo(item);
    }

    QPointF point;
};

inline constexpr AnchorPreset TopLeft{{0, 1}};
inline constexpr AnchorPreset TopCenter{{0.5, 1}};
inline constexpr AnchorPreset TopRight{{1, 1}};
inline constexpr AnchorPreset MidLeft{{0, 0.5}};
inline constexpr AnchorPreset MidCenter{{0.5, 0.5}};
inline constexpr AnchorPreset MidRight{{1, 0.5}};
inline constexpr AnchorPreset BottomLeft{{0, 0}};
inline constexpr AnchorPreset BottomCenter{{0.5, 0}};
inline constexpr AnchorPreset BottomRight{{1, 0}};

/// These also reset the item's scale.
void FitParent(QQuickItem* item, QPointF size = {}, QPointF anchorPosition = {});
void MidStretch(QQuickItem* item, qreal height = 10, qreal posY = 0);
void TopStretch(QQuickItem* item, qreal height = 10, qreal posY = 0);
void BottomStretch(QQuickItem* item, qreal height = 10, qreal posY = 0);
/// Runs along the parent's left edge, and extends to the right of it.
void RightStretch(QQuickItem* item, qreal width = 30, qreal posX = 0);

/// Where the pivot of `item` is in the coordinates of `target`, with y down.
QPointF ConvertToPositionOfTarget(const QQuickItem* item, const QQuickItem* target);

} // namespace RectTransormExt
} // namespace zemko
