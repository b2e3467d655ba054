/*
 * Scales rectangles about a point, finds headings, reads colours from text and tells numeric types
 * apart, in functions that share no state.
 */
#include "framework/core/scene/math_ext.h"

#include <QRegularExpression>
#include <QtMath>

namespace zemko {

QRectF RectExt::ScaleSizeBy(const QRectF& rect, QVector2D scale, QPointF pivotPoint) {
    // The pivot stays where it is, and the corners move away from it or towards it: (0, 0) to (10,
    // 10), scaled by 2 about (5, 5), becomes (-5, -5) to (15, 15).
    const auto move = [&](QPointF corner) {
        const QPointF arm = corner - pivotPoint;
        return pivotPoint + QPointF(arm.x() * scale.x(), arm.y() * scale.y());
    };
    return {move(rect.topLeft()), move(rect.bottomRight())};
}

float Vector3Ext::AngleY(QVector3D from, QVector3D to) {
    const QVector3D direction = to - from;
    // Points that nearly coincide have no usable direction, so they count as heading 0.
    return direction.length() > 1e-5f ? qRadiansToDegrees(std::atan2(direction.x(), direction.z()))
                                      : 0;
}

QColor ColorExt::Parse(const QString& htmlColor) {
    QString text = htmlColor;
    // Qt reads the alpha first, and has no short form with one.
    if (text.startsWith('#') && text.size() == 5)
        text.replace(QRegularExpression("(\\w)"), "\\1\\1");
    // The short form has been doubled by now, so "#F008" arrives as "#FF000088" and leaves as
    // "#88FF0000".
    if (text.startsWith('#') && text.size() == 9)
        text = '#' + text.last(2) + text.sliced(1, 6);
    const QColor color = QColor::fromString(text);
    return color.isValid() ? color : QColor(0, 0, 0, 0);
}

bool TypeExt::IsNumericType(QMetaType type) {
    using enum QMetaType::Type;
    constexpr std::array kNumbers{SChar, UChar, Short,    UShort,    Int,   UInt,
                                  Long,  ULong, LongLong, ULongLong, Float, Double};
    return type.flags().testFlag(QMetaType::IsEnumeration) ||
           std::ranges::count(kNumbers, type.id()) > 0;
}

} // namespace zemko
