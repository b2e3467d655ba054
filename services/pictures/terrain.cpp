/*
 * Draws the land of each landscape as stacked silhouettes from far to near. A crest line is
 * generated first, smooth or jagged, and what lies below it is filled, so each layer covers the
 * foot of the one before. Depth runs from 0 for the farthest layers to 1 for the nearest and sets
 * colour and haze. Scenes with water paint what stands above the shore first and then mirror it
 * from the canvas, so that step has to come last.
 */
#include "services/pictures/terrain.h"

#include <cmath>

namespace zemko::services {
namespace {

constexpr double kShore = 660;

/// A smooth line across the picture.
QPolygonF Rolling(Canvas& c, double level, double swing) {
    const double phase = c.Between(0, 6.3);
    const double length = c.Between(130, 230);
    QPolygonF line;
    for (double x = -10; x <= 1010; x += 10)
        line << QPointF(x, level + swing * (std::sin(x / length + phase) +
                                            0.35 * std::sin(x * 2.1 / length - phase)));
    return line;
}

/// A line of peaks, made by displacing midpoints less and less.
QPolygonF Jagged(Canvas& c, double level, double swing) {
    QPolygonF line;
    bool peak = c.random.Int(0, 2) == 0;
    // Starts left of the picture and goes on until a point lies at 1000 or beyond, so that the
    // line spans the whole width.
    for (double x = c.Between(-200, -10); line.isEmpty() || line.last().x() < 1000;
         x += c.Between(120, 230), peak = !peak)
        line << QPointF(x, level - swing * (peak ? c.Between(0.45, 1) : c.Between(-0.15, 0.15)));
    // Each round halves the displacement and doubles the segments. A swing of 230 starts at 29.9
    // and runs five rounds, down to 1.87.
    for (double jitter = swing * 0.13; jitter > 1.5; jitter *= 0.5) {
        // Goes backwards, so that an insertion doesn't shift the pairs still to be split.
        for (qsizetype index = line.size() - 1; index > 0; --index)
            line.insert(index, (line[index - 1] + line[index]) / 2 +
                                   QPointF(0, c.Between(-jitter, jitter)));
    }
    return line;
}

/// Fills all that is below `crest`. Distant layers fade into the mist at their foot.
void FillBelow(Canvas& c, QPolygonF crest, double depth) {
    const QRectF bounds = crest.boundingRect();
    crest << QPointF(bounds.right(), 1001) << QPointF(bounds.left(), 1001);
    c.Shape(crest, Vertical(bounds.top(), c.Land(depth), bounds.bottom() + 110,
                            Mix(c.Land(depth), c.palette.horizon, 0.55 * (1 - depth))));
}

void PaintPine(Canvas& c, QPointF foot, double height, const QColor& colour) {
    c.painter.fillRect(
        QRectF(foot.x() - height * 0.02, foot.y() - height * 0.3, height * 0.04, height * 0.35),
        colour);
    // Tiers start 0.14 of the height apart but are 0.27 tall, so each overlaps the next. The top
    // one ends at 1.05 times `height`.
    for (int tier = 0; tier < 6; ++tier) {
        const double base = foot.y() - height * (0.08 + tier * 0.14);
        const double reach = height * (0.22 - tier * 0.031);
        c.Shape(QList<QPointF>{{foot.x() - reach, base},
                               {foot.x(), base - height * 0.27},
                               {foot.x() + reach, base},
                               {foot.x(), base - height * 0.03}},
                colour);
    }
}

void PaintWoodedHill(Canvas& c, double level, double depth, double treeHeight) {
    const QPolygonF crest = Rolling(c, level, 30);
    // Counted in crest points, which are 10 units apart: a tree height of 230 gives 8, so gaps are
    // 10 to 80 units.
    const int spacing = std::max(2, qRound(treeHeight / 30));
    for (qsizetype index = 0; index < crest.size(); index += c.random.Int(1, spacing + 1)) {
        // Near trees leave the middle open.
        const double edge = std::abs(crest[index].x() - 500) / 500;
        // At depth 1, trees in the middle shrink to 0.15 of their size while those at the edges
        // keep theirs. At depth 0.2 the middle still keeps 0.97.
        const double scale = 1 - depth * depth * (1 - edge * edge) * 0.85;
        PaintPine(c, crest[index] + QPointF(0, 8), treeHeight * scale * c.Between(0.6, 1.1),
                  c.Land(depth));
    }
    // Filled after the trees, so that the hill covers the foot of each trunk.
    FillBelow(c, crest, depth);
}

/// Turns everything below the shore into water that mirrors what is above it.
void PaintWater(Canvas& c) {
    // The strips are painted into the same image they are read from, so they need an untouched
    // copy.
    const QImage above = c.image.copy();
    const double scale = above.height() / Canvas::kSide;
    c.painter.setRenderHint(QPainter::Antialiasing, false);
    for (double y = kShore; y < 1000; y += 3) {
        const double distance = y - kShore;
        // Ripples widen with distance from the shore. The last strip sways by up to 14, which the
        // 16 units of overhang on either side still cover.
        const double sway = c.Between(-1, 1) * (1 + distance / 26);
        // Reads upwards 1.5 times as fast as it paints downwards: the strip 100 below the shore
        // shows what is at height 506.
        c.painter.drawImage(
            QRectF(sway - 16, y, 1032, 4), above,
            QRectF(0, (kShore - 4 - distance * 1.5) * scale, above.width(), 3 * scale));
    }
    c.painter.fillRect(
        QRectF(0, kShore, 1000, 1001 - kShore),
        Vertical(kShore, Faded(c.palette.far, 0.35), 1000, Faded(c.palette.near, 0.7)));
    c.painter.setRenderHint(QPainter::Antialiasing);
    for (int glint = 0; glint < 70; ++glint) {
        // The exponent crowds glints towards the shore. Even ones stay in a widening path below
        // the sun, odd ones spread far to both sides.
        const double distance = std::pow(c.Between(0, 1), 1.6) * 320;
        const double spread = glint % 2 ? 500 : 40 + distance * 0.4;
        c.painter.setBrush(Faded(c.palette.light, c.Between(0.08, 0.4)));
        c.painter.drawEllipse(QPointF(c.sun.x() + c.Between(-spread, spread), kShore + distance),
                              c.Between(12, 35) + distance / 7, 0.8 + distance / 220);
    }
}

void Mountains(Canvas& c) {
    for (int layer = 0; layer < 4; ++layer)
        FillBelow(c, Jagged(c, 560 + layer * 75, 230 - layer * 35), layer * 0.2);
    PaintWoodedHill(c, 860, 0.78, 70);
    PaintWoodedHill(c, 975, 1, 230);
}

void Lake(Canvas& c) {
    for (int layer = 0; layer < 3; ++layer)
        FillBelow(c, Jagged(c, 550 + layer * 42, 210 - layer * 55), layer * 0.24);
    PaintWoodedHill(c, 668, 0.8, 85);
    PaintWater(c);
}

void Sea(Canvas& c) {
    FillBelow(c, Jagged(c, 660, 85), 0.08);
    FillBelow(c, Rolling(c, 668, 34), 0.4);
    PaintWater(c);
}

void Forest(Canvas& c) {
    FillBelow(c, Jagged(c, 560, 150), 0);
    for (int layer = 1; layer <= 5; ++layer)
        PaintWoodedHill(c, 520 + layer * 90, layer * 0.2, 35 + layer * layer * 17);
}

void Dunes(Canvas& c) {
    for (int layer = 0; layer < 6; ++layer) {
        QPolygonF crest = Rolling(c, 560 + layer * 72, 22 + layer * 8);
        const QRectF bounds = crest.boundingRect();
        // The horizon colour goes to the crest, not to the foot as in FillBelow, so dunes have a
        // fill of their own.
        crest << QPointF(1010, 1001) << QPointF(-10, 1001);
        const double depth = layer * 0.16;
        c.Shape(crest, Vertical(bounds.top(), Mix(c.Land(depth), c.palette.horizon, 0.4),
                                bounds.bottom() + 50, c.Land(depth + 0.2)));
    }
}

void Meadow(Canvas& c) {
    FillBelow(c, Jagged(c, 570, 130), 0);
    for (int layer = 0; layer < 4; ++layer)
        FillBelow(c, Rolling(c, 610 + layer * 75, 32), 0.2 + layer * 0.2);
    for (double y = 850; y < 1000; y += 0.8) {
        const QPointF head(c.Between(0, 1000), y);
        const double size = 1.5 + (y - 850) / 28;
        const QColor tints[] = {c.palette.light, c.palette.horizon, 0xFF8FB1, 0xFFD166};
        const QColor petals = tints[c.random.Int(0, 4)];
        c.painter.fillRect(QRectF(head.x() - size / 6, y, size / 3, size * 7), c.palette.near);
        // The step is a fifth of a turn, so a start between 0 and 1 gives exactly five petals.
        for (double angle = c.Between(0, 1); angle < 6.28; angle += 1.257)
            c.Disc(head + QPointF(std::cos(angle), std::sin(angle)) * size, size * 0.72, petals);
        c.Disc(head, size * 0.55, c.palette.far);
    }
}

void City(Canvas& c) {
    for (int layer = 0; layer < 3; ++layer) {
        const QColor wall = c.Land(0.15 + layer * 0.4);
        for (double x = -20, width = 0; x < 1000; x += width + c.Between(-6, 10)) {
            width = c.Between(42, 84);
            const double height =
                c.Between(0.35, 1) * (430 - layer * 85) * (1 - std::abs(x - 470) / 950);
            const double top = kShore - height;
            const QBrush facade =
                Vertical(top, wall, kShore + 200, Mix(wall, c.palette.horizon, 0.45));
            c.painter.fillRect(QRectF(x, top, width, height + 2), facade);
            if (c.random.Int(0, 3) == 0) {
                c.painter.fillRect(QRectF(x + width * 0.2, top - 16, width * 0.6, 17), wall);
                c.painter.fillRect(QRectF(x + width / 2 - 1.5, top - 56, 3, 42), wall);
            }
            // The farthest row stays without windows. In the others about two in five are lit.
            for (double y = top + 12; layer > 0 && y < kShore - 12; y += 15) {
                for (double left = x + 8; left < x + width - 10; left += 11) {
                    if (c.random.Int(0, 5) < 2)
                        c.painter.fillRect(QRectF(left, y, 5, 7),
                                           Faded(c.palette.light, c.Between(0.25, 0.95)));
                }
            }
        }
    }
    PaintWater(c);
}

void AlienGround(Canvas& c) {
    FillBelow(c, Jagged(c, 820, 120), 0.55);
    FillBelow(c, Jagged(c, 890, 80), 0.8);
    FillBelow(c, Rolling(c, 950, 20), 1);
}

} // namespace

std::span<const Terrain> Terrains() {
    // PaintScene takes the first match, so order matters: "rocket over the city" gets space, not
    // the city. Subjects such as the lighthouse, whale and cactus are listed too, so that they
    // bring a fitting landscape.
    static constexpr Terrain terrains[] = {
        {"space planet galaxy nebula cosmic rocket", AlienGround},
        {"city skyline skyscraper street town", City},
        {"lake river fjord reflect", Lake},
        {"sea ocean beach island coast bay sail boat lighthouse whale", Sea},
        {"desert dune sand cactus pyramid oasis", Dunes},
        {"forest wood pine jungle", Forest},
        {"meadow field flower garden hill farm", Meadow},
        {"mountain peak alp valley volcano", Mountains},
    };
    return terrains;
}

void PaintKnoll(Canvas& c, QPointF summit) {
    QPolygonF outline;
    for (double x = -10; x <= 1010; x += 10) {
        // Flat for 110 on either side of the summit, then a bell curve: 380 away from a summit at
        // 826, the ground is at about 955. It tends to 1030, below the picture's edge.
        const double away = std::max(0.0, std::abs(x - summit.x()) - 110) / 270;
        outline << QPointF(x, summit.y() + (1030 - summit.y()) * (1 - std::exp(-away * away)));
    }
    outline << QPointF(1010, 1040) << QPointF(-10, 1040);
    c.Shape(outline, c.palette.near);
}

} // namespace zemko::services
