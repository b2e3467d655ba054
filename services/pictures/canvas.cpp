/*
 * Sets up a square painting surface and offers the basic shapes that pictures are made of. The
 * image starts with undefined pixels, so the painting must cover all of it.
 */
#include "services/pictures/canvas.h"

namespace zemko::services {

Canvas::Canvas(int pixels, const Palette& palette, quint64 seed)
    : palette(palette), random(seed), image(pixels, pixels, QImage::Format_RGB32), painter(&image) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // From here on, shapes are given in units of 0 to 1000: at 500 pixels each unit is half a
    // pixel.
    painter.scale(pixels / kSide, pixels / kSide);
    painter.setPen(Qt::NoPen);
    sun = {Between(280, 720), Between(250, 380)};
}

QColor Canvas::Land(double depth) const {
    constexpr double haze = 0.25;
    // Both branches meet in `palette.far` at a depth of 0.25, so no seam shows.
    return depth < haze ? Mix(palette.horizon, palette.far, 0.55 + 0.45 * depth / haze)
                        : Mix(palette.far, palette.near, (depth - haze) / (1 - haze));
}

void Canvas::Disc(QPointF centre, double radius, const QBrush& brush) {
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

void Canvas::Glow(QPointF centre, double radius, const QColor& colour) {
    QRadialGradient glow(centre, radius);
    glow.setStops(
        {{0, colour}, {0.4, Faded(colour, colour.alphaF() * 0.35)}, {1, Faded(colour, 0)}});
    Disc(centre, radius, glow);
}

void Canvas::Shape(const QPolygonF& outline, const QBrush& brush) {
    painter.setBrush(brush);
    // The winding rule keeps an outline that overlaps itself from getting holes.
    painter.drawPolygon(outline, Qt::WindingFill);
}

QLinearGradient Vertical(double top, const QColor& from, double bottom, const QColor& to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops({{0, from}, {1, to}});
    return gradient;
}

} // namespace zemko::services
