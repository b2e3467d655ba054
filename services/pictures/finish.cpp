/*
 * Restyles a painted picture in place, in one of the ways that Finishes() lists by name. Several
 * finishes go through Repaint(), which shrinks the picture to a coarse grid and draws one mark for
 * each cell in its colour; some then lay a copy of the original over the marks to bring detail
 * back. The others work on the whole picture with blends and conversions.
 */
#include "services/pictures/finish.h"

#include "platform/base/random_source.h"

#include <QPainter>

namespace zemko::services {
namespace {

// Keeps the proportions: 1000 by 500 at 64 columns gives 32 rows. A very flat picture still gets
// one row.
QImage Reduced(const QImage& picture, int columns) {
    return picture.scaled(columns, std::max(1, columns * picture.height() / picture.width()),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Repaints a picture cell by cell. `mark` draws in cell units, with the brush set to the cell's
/// colour.
template <class Mark>
void Repaint(QImage& picture, int columns, Mark mark) {
    const QImage cells = Reduced(picture, columns);
    // A fixed seed, so that the same picture always comes out the same.
    RandomSource random(1);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(double(picture.width()) / cells.width(),
                  double(picture.height()) / cells.height());
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            // Set anew for each cell, so a mark may change the brush freely. A factor below 100
            // darkens.
            painter.setBrush(cells.pixelColor(x, y).lighter(random.Int(94, 109)));
            mark(painter, QPointF(x + 0.5, y + 0.5), random);
        }
    }
}

// Stretches `layer` over the whole picture, whatever its own size.
void Overlay(QImage& picture, const QImage& layer, double opacity,
             QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(mode);
    painter.setOpacity(opacity);
    painter.drawImage(picture.rect(), layer);
}

void Tint(QImage& picture, const QColor& colour, QPainter::CompositionMode mode) {
    QPainter painter(&picture);
    painter.setCompositionMode(mode);
    painter.fillRect(picture.rect(), colour);
}

void Oil(QImage& picture) {
    // Copied before Repaint() paints over the picture.
    const QImage detail = picture.copy();
    Repaint(picture, 64, [](QPainter& painter, QPointF at, RandomSource& random) {
        at += QPointF(random.Unit() - 0.5, random.Unit() - 0.5);
        const QPointF stroke(1.3, 0.6 * std::sin(at.x() / 7 + at.y() / 5));
        // Lines are drawn with the pen, which Repaint() has turned off. A stroke is over two cells
        // long, so it runs into its neighbours.
        painter.setPen(QPen(painter.brush(), 0.75, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at - stroke, at + stroke);
    });
    Overlay(picture, detail, 0.35);
}

void Watercolour(QImage& picture) {
    const QImage detail = picture.copy();
    Repaint(picture, 26, [](QPainter& painter, QPointF at, RandomSource& random) {
        // Half-transparent blots wider than a cell, so that neighbouring colours run together.
        painter.setOpacity(0.45);
        painter.drawEllipse(at + QPointF(random.Unit() - 0.5, random.Unit() - 0.5),
                            0.8 + random.Unit() * 1.4, 0.5 + random.Unit() * 0.6);
    });
    Overlay(picture, detail, 0.5);
    // Screen only lightens: pure black becomes this colour, and white stays white.
    Tint(picture, 0x2B2622, QPainter::CompositionMode_Screen);
}

void Dots(QImage& picture) {
    Repaint(picture, 76, [](QPainter& painter, QPointF at, RandomSource& random) {
        painter.setBrush(painter.brush().color().lighter(random.Int(88, 122)));
        painter.drawEllipse(at + QPointF(random.Unit(), random.Unit()) * 0.4, 0.55, 0.55);
    });
}

void Mosaic(QImage& picture) {
    Repaint(picture, 52, [](QPainter& painter, QPointF at, RandomSource&) {
        // The darker ground shows as a joint around the tile, 0.06 of a cell on each side.
        painter.fillRect(QRectF(at.x() - 0.5, at.y() - 0.5, 1, 1),
                         painter.brush().color().darker(150));
        painter.drawRoundedRect(QRectF(at.x() - 0.44, at.y() - 0.44, 0.88, 0.88), 0.2, 0.2);
    });
}

void Facets(QImage& picture) {
    const QImage detail = picture.copy();
    Repaint(picture, 22, [](QPainter& painter, QPointF at, RandomSource& random) {
        // Picks which diagonal splits the cell. The two triangles share it, and `side` mirrors the
        // third corner: with a lean of 0.5 it is the top right, then the bottom left.
        const double lean = random.Int(0, 2) ? 0.5 : -0.5;
        for (const double side : {-1.0, 1.0}) {
            painter.drawPolygon(QList{at + QPointF(-lean, -0.5), at + QPointF(lean, 0.5),
                                      at + QPointF(lean, -0.5) * side});
            painter.setBrush(painter.brush().color().lighter(112));
        }
    });
    Overlay(picture, detail, 0.5);
}

void Pixels(QImage& picture) {
    // Averages down to 96 columns, leaves 16 levels for each channel, then enlarges without
    // smoothing so that the blocks keep hard edges. `picture` is assigned last, so size() is still
    // the original.
    picture = Reduced(picture, 96)
                  .convertToFormat(QImage::Format_RGB444)
                  .scaled(picture.size())
                  .convertToFormat(QImage::Format_RGB32);
}

void Noir(QImage& picture) {
    picture =
        picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    // Blending the picture with itself deepens the darks and lifts the lights.
    Overlay(picture, picture.copy(), 0.5, QPainter::CompositionMode_Overlay);
}

void Vintage(QImage& picture) {
    QImage grey = picture.copy();
    Noir(grey);
    // Leaves about a third of the original colour for the tints to work on.
    Overlay(picture, grey, 0.65);
    Tint(picture, 0xFFE2B8, QPainter::CompositionMode_Multiply);
    Tint(picture, 0x2E1C14, QPainter::CompositionMode_Screen);
}

void Bloom(QImage& picture) {
    // Enlarging 40 columns smoothly makes a blur, and Screen adds it as light.
    Overlay(picture, Reduced(picture, 40), 0.35, QPainter::CompositionMode_Screen);
}

} // namespace

std::span<const Finish> Finishes() {
    // Static, since the span that is returned only points to it.
    static constexpr Finish finishes[] = {
        {"oil impressionis", Oil}, {"watercolo", Watercolour}, {"pointillis", Dots},
        {"mosaic", Mosaic},        {"poly facet", Facets},     {"pixel", Pixels},
        {"noir monochrome", Noir}, {"vintage sepia", Vintage}, {"glow", Bloom},
    };
    return finishes;
}

} // namespace zemko::services
