#pragma once

#include "services/pictures/canvas.h"

namespace zemko::services {

/// The sky's colours, with stars at night, and clouds and birds by day.
void PaintSky(Canvas& canvas, bool withAurora);

/// Nebulae and a ringed planet.
void PaintOuterSpace(Canvas& canvas);

/// Snow, petals or fireflies in front of everything.
void PaintDrift(Canvas& canvas, const QColor& colour);

} // namespace zemko::services
