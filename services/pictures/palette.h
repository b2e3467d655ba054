#pragma once

#include <QColor>
#include <QString>

#include <span>

namespace zemko::services {

/// The colours of one time of day or season, and the prompt words that call for it.
struct Palette {
    const char* words;
    QColor zenith;
    QColor sky;
    QColor horizon;
    QColor light;
    QColor far;
    QColor near;
    bool isNight = false;
};

std::span<const Palette> Palettes();

QColor Mix(const QColor& from, const QColor& to, double share);
QColor Faded(QColor colour, double alpha);

} // namespace zemko::services
