#pragma once

#include <QColor>
#include <QMetaType>
#include <QRectF>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

namespace zemko {

namespace RectExt {

inline QPointF TopLeft(const QRectF& rect) {
    return rect.topLeft();
}
inline QPointF Center(const QRectF& rect) {
    return rect.center();
}

QRectF ScaleSizeBy(const QRectF& rect, QVector2D scale, QPointF pivotPoint);
inline QRectF ScaleSizeBy(const QRectF& rect, QVector2D scale) {
    return ScaleSizeBy(rect, scale, rect.center());
}
inline QRectF ScaleSizeBy(const QRectF& rect, float scale, QPointF pivotPoint) {
    return ScaleSizeBy(rect, {scale, scale}, pivotPoint);
}
inline QRectF ScaleSizeBy(const QRectF& rect, float scale) {
    return ScaleSizeBy(rect, scale, rect.center());
}

} // namespace RectExt

namespace Vector4Ext {

inline QVector3D ToXYZ(QVector4D vector) {
    return vector.toVector3D();
}

} // namespace Vector4Ext

namespace Vector3Ext {

inline float SqrDistance(QVector3D from, QVector3D to) {
    return (to - from).lengthSquared();
}
inline float Distance(QVector3D from, QVector3D to) {
    return from.distanceToPoint(to);
}
/// The heading about the vertical axis in degrees: 0 along +z, and 90 along +x.
float AngleY(QVector3D from, QVector3D to);

} // namespace Vector3Ext

namespace Vector2Ext {

inline QVector3D ToVector3(QVector2D vector, float z) {
    return {vector, z};
}
inline float SqrDistance(QVector2D from, QVector2D to) {
    return (to - from).lengthSquared();
}
inline float Distance(QVector2D from, QVector2D to) {
    return from.distanceToPoint(to);
}
inline float AngleY(QVector2D from, QVector2D to) {
    return Vector3Ext::AngleY(ToVector3(from, 0), ToVector3(to, 0));
}

} // namespace Vector2Ext

namespace ColorExt {

/// A colour name, "#RGB" or "#RRGGBB", or those with the alpha last. Anything else gives
/// transparent black.
QColor Parse(const QString& htmlColor);

} // namespace ColorExt

namespace MathExt {

/// `max` wins when the bounds cross.
constexpr qint64 Clamp(qint64 value, qint64 min, qint64 max) {
    return std::min(std::max(min, value), max);
}

} // namespace MathExt

namespace TypeExt {

/// Integers, enumerations and floating-point numbers; not flags or characters.
bool IsNumericType(QMetaType type);

} // namespace TypeExt
} // namespace zemko
