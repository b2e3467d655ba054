/*
 * Paints what lies behind the land, and the specks that drift in front of it. Either background
 * starts by filling the whole canvas, so it has to run before the land, while the drift goes on
 * last. The helpers share the canvas's palette, sun position and random source, so adding,
 * removing or reordering random draws changes what later steps paint.
 */
#include "services/pictures/sky.h"

#include <QPainterPath>

#include <cmath>

namespace zemko::services {
namespace {

constexpr QRectF kWhole(0, 0, Canvas::kSide, Canvas::kSide);

// Stars fade out towards `lowest`: with 620, one at height 310 has half its drawn strength. Every
// thirtieth is larger and glows, nine in all.
void PaintStars(Canvas& c, double lowest) {
    for (int star = 0; star < 260; ++star) {
        const QPointF at(c.Between(0, 1000), c.Between(0, lowest));
        const QColor colour = Faded(Qt::white, c.Between(0.3, 1) * (1 - at.y() / lowest));
        if (star % 30 == 0)
            c.Glow(at, 16, colour);
        c.Disc(at, star % 30 == 0 ? 2.8 : c.Between(0.8, 2), colour);
    }
}

void PaintAurora(Canvas& c) {
    c.painter.save();
    c.painter.setCompositionMode(QPainter::CompositionMode_Screen);
    for (const QColor colour : {QColor(0x8A5CFF), QColor(0x22D3EE), QColor(0x3DFFA8)}) {
        const double base = c.Between(260, 420);
        const double phase = c.Between(0, 6);
        // Rays are 15 wide but 5 apart, so neighbours overlap and merge into a curtain, and Screen
        // mode makes each overlap lighten.
        for (double x = -10; x < 1010; x += 5) {
            const double foot =
                base + 85 * std::sin(x / 190 + phase) + 22 * std::sin(x / 61 + phase);
            const double top = foot - 240 - 60 * std::sin(x / 37 + phase);
            QLinearGradient ray(0, top, 0, foot);
            ray.setStops({{0, Faded(colour, 0)},
                          {0.88, Faded(colour, c.Between(0.14, 0.22))},
                          {1, Faded(colour, 0)}});
            c.painter.fillRect(QRectF(x, top, 15, foot - top), ray);
        }
    }
    c.painter.restore();
}

void PaintSun(Canvas& c) {
    const double radius = c.palette.isNight ? c.Between(55, 85) : c.Between(75, 120);
    c.Glow(c.sun, radius * 5.5, Faded(c.palette.light, c.palette.isNight ? 0.35 : 0.6));
    // Inside 1.4 radii both discs overlap, so the halo brightens in two steps towards the sun.
    for (const double ring : {1.9, 1.4})
        c.Disc(c.sun, radius * ring, Faded(c.palette.light, 0.09));
    c.Disc(c.sun, radius,
           Vertical(c.sun.y() - radius, c.palette.light, c.sun.y() + radius,
                    Mix(c.palette.light, c.palette.horizon, 0.45)));
}

void PaintClouds(Canvas& c) {
    const QColor colour = Mix(c.palette.light, c.palette.horizon, 0.4);
    for (int cloud = 0; cloud < 4; ++cloud) {
        const double width = c.Between(200, 340);
        const QPointF foot(cloud * 270 + c.Between(-130, 40), c.Between(130, 440));
        QPainterPath puffs;
        // With the default odd-even fill, overlapping puffs would cut holes in each other.
        puffs.setFillRule(Qt::WindingFill);
        for (int puff = 0; puff < 7; ++puff) {
            // The sine peaks at the middle puff: about 0.33 at puffs 0 and 6, and 1 at puff 3.
            const double radius = width * c.Between(0.12, 0.2) * std::sin((puff + 0.8) / 2.42);
            puffs.addEllipse(foot + QPointF(width * puff / 6, -radius * 0.35), radius * 1.3,
                             radius);
        }
        // Fading to nothing 6 below the foot hides the round undersides and gives the cloud a flat
        // base.
        c.painter.fillPath(puffs, Vertical(foot.y() - width / 4,
                                           Faded(colour, c.palette.isNight ? 0.2 : 0.75),
                                           foot.y() + 6, Faded(colour, 0)));
    }
}

void PaintBirds(Canvas& c) {
    const QPointF flock(c.Between(150, 700), c.Between(110, 240));
    for (int bird = c.random.Int(3, 8); bird > 0; --bird) {
        const QPointF at = flock + QPointF(bird * 36, c.Between(-45, 45));
        const double span = c.Between(9, 18);
        QPainterPath wings(at + QPointF(-span, -span * 0.4));
        wings.quadTo(at + QPointF(-span * 0.4, -span * 0.6), at);
        wings.quadTo(at + QPointF(span * 0.4, -span * 0.7), at + QPointF(span, -span * 0.55));
        c.painter.strokePath(wings,
                             QPen(Faded(c.palette.near, 0.7), 2.6, Qt::SolidLine, Qt::RoundCap));
    }
}

// Called twice with the same radius and tilt: the whole rings go behind the planet, then the near
// half is painted again over it.
void PaintRings(Canvas& c, double radius, double tilt, bool nearHalf) {
    c.painter.save();
    c.painter.translate(c.sun);
    c.painter.rotate(tilt);
    c.painter.scale(1, 0.24);
    if (nearHalf)
        c.painter.setClipRect(QRectF(-1000, 0, 2000, 1000));
    c.painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 4; ++ring) {
        c.painter.setPen(QPen(Faded(c.palette.light, 0.5 - ring * 0.11), radius * 0.11));
        const double reach = radius * (1.4 + ring * 0.14);
        c.painter.drawEllipse(QPointF(), reach, reach);
    }
    c.painter.restore();
}

} // namespace

void PaintSky(Canvas& c, bool withAurora) {
    // The middle colour sits at 0.55 of 620, which is 341. Below 620 the horizon colour simply
    // continues.
    QLinearGradient sky = Vertical(0, c.palette.zenith, 620, c.palette.horizon);
    sky.setColorAt(0.55, c.palette.sky);
    c.painter.fillRect(kWhole, sky);
    if (c.palette.isNight)
        PaintStars(c, 620);
    // The aurora takes the place of the sun, clouds and birds.
    if (withAurora) {
        PaintAurora(c);
        return;
    }
    PaintSun(c);
    PaintClouds(c);
    if (!c.palette.isNight)
        PaintBirds(c);
}

void PaintOuterSpace(Canvas& c) {
    const QColor dark = Mix(c.palette.near, Qt::black, 0.45);
    c.painter.fillRect(kWhole, dark);
    c.painter.setCompositionMode(QPainter::CompositionMode_Screen);
    // The glows run diagonally from (0, 760) at the lower left to (990, 155) at the upper right,
    // each up to 170 above or below that line.
    for (int cloud = 0; cloud < 12; ++cloud) {
        const QColor tints[] = {c.palette.zenith, c.palette.sky, c.palette.horizon};
        c.Glow({cloud * 90.0, 760 - cloud * 55 + c.Between(-170, 170)}, c.Between(240, 460),
               Faded(tints[cloud % 3], 0.45));
    }
    // The mode was set without a save, so it is put back by hand before anything solid is painted.
    c.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintStars(c, 1500);

    const auto planet = [&](QPointF centre, double radius) {
        // The highlight is half a radius up and left, 0.71 radii from the centre. The opposite
        // edge is thus 1.71 radii away from it, just where the gradient reaches `dark`.
        QRadialGradient lit(centre - QPointF(radius, radius) * 0.5, radius * 1.7);
        lit.setStops(
            {{0, c.palette.light}, {0.3, c.palette.horizon}, {0.65, c.palette.sky}, {1, dark}});
        c.Glow(centre, radius * 1.9, Faded(c.palette.horizon, 0.6));
        c.Disc(centre, radius, lit);
    };
    planet({c.sun.x() < 500 ? 860.0 : 140.0, c.Between(90, 200)}, c.Between(25, 45));
    const double radius = c.Between(140, 200);
    const double tilt = c.Between(-28, 28);
    PaintRings(c, radius, tilt, false);
    planet(c.sun, radius);
    PaintRings(c, radius, tilt, true);
}

void PaintDrift(Canvas& c, const QColor& colour) {
    for (int speck = 0; speck < 90; ++speck) {
        const QPointF at(c.Between(0, 1000), c.Between(100, 1000));
        const double radius = c.Between(1.5, 5);
        c.Glow(at, radius * 3.5, Faded(colour, 0.35));
        c.Disc(at, radius, Faded(colour, c.Between(0.4, 0.9)));
    }
}

} // namespace zemko::services
