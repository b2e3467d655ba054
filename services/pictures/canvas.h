#pragma once

#include "platform/base/random_source.h"
#include "services/pictures/palette.h"

#include <QImage>
#include <QPainter>

namespace zemko::services {

/// A square picture being painted. Positions run from 0 to kSide, whatever the size in pixels.
struct Canvas {
    static constexpr double kSide = 1000;

    Canvas(int pixels, const Palette& palette, quint64 seed);

    double Between(double min, double max) { return min + (max - min) * random.Unit(); }

    /// The land's colour at a depth from 0 (the horizon) to 1 (the foreground).
    QColor Land(double depth) const;

    void Disc(QPointF centre, double radius, const QBrush& brush);
    void Glow(QPointF centre, double radius, const QColor& colour);
    void Shape(const QPolygonF& outline, const QBrush& brush);

    const Palette& palette;
    RandomSource random;
    QImage image;
    QPainter painter;
    QPointF sun;
};

QLinearGradient Vertical(double top, const QColor& from, double bottom, const QColor& to);

} // namespace zemko::services
