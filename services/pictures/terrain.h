#pragma once

#include "services/pictures/canvas.h"

#include <span>

namespace zemko::services {

/// A kind of landscape, and the prompt words that call for it.
struct Terrain {
    const char* words;
    void (*paint)(Canvas&);
};

std::span<const Terrain> Terrains();

/// A dark rise in the foreground whose top is at `summit`.
void PaintKnoll(Canvas& canvas, QPointF summit);

} // namespace zemko::services
