/*
 * Holds the colour schemes that pictures are painted with, and two helpers that derive further
 * colours from them. The scene painter takes the first row whose words match, so row order settles
 * a text that fits several. The helpers then blend or thin that row's colours for layers, glows
 * and shading.
 */
#include "services/pictures/palette.h"

namespace zemko::services {

std::span<const Palette> Palettes() {
    // Static storage lets callers keep references to rows after the returned span is gone.
    static const Palette palettes[] = {
        {"aurora northern polar", 0x050B24, 0x0C2F4D, 0x2A8F8A, 0xC9FFE9, 0x1B5566, 0x04101F, true},
        {"neon cyberpunk synthwave", 0x12053A, 0x5B1A8F, 0xFF4F9A, 0xFFE08A, 0x7A2A9E, 0x0E0428,
         true},
        {"night midnight moon star", 0x070B2B, 0x1D2A6B, 0x6C7FD0, 0xFFF4D6, 0x3A4A99, 0x080B24,
         true},
        {"sunset dusk evening", 0x2E1A5E, 0xD9487A, 0xFFB25E, 0xFFF1BF, 0xB04A7C, 0x24103C},
        {"sunrise dawn morning", 0x4A6FC4, 0xF2A7B8, 0xFFE0B0, 0xFFFBE8, 0x9C8AC4, 0x27305E},
        {"winter snow ice frozen", 0x3E6FB5, 0x9CC6EC, 0xF3EEF7, 0xFFFFFF, 0x9DBBE3, 0x1D3A6B},
        {"autumn fall harvest", 0x3F7F91, 0xF0C987, 0xFFE6B8, 0xFFF9E3, 0xE08A45, 0x4D1A22},
        {"blossom cherry spring pink", 0x7A78D6, 0xF5B3D4, 0xFFE8E3, 0xFFFFFF, 0xD391C4, 0x4A2A66},
        {"golden gold desert sahara", 0xC9503F, 0xF79A4E, 0xFFDE94, 0xFFFBE0, 0xE8894A, 0x521C2A},
        {"fiery flame ember volcano red", 0x1F0A24, 0x8F1D36, 0xFF7A38, 0xFFE2A0, 0x9E2F3A,
         0x17061A, true},
        {"mist fog enchanted emerald green", 0x17616B, 0x63B8A0, 0xE6F5C4, 0xFFFFE8, 0x5FAE96,
         0x082B30},
        {"summer sunny tropical blue", 0x1673D1, 0x5CC4EE, 0xE0F9F0, 0xFFFBD9, 0x5CC2A8, 0x0C4A54},
        {"dream pastel lavender purple", 0x5440B8, 0xB48CF0, 0xFFD1DC, 0xFFF6E8, 0x9A7AE0,
         0x2B1B66},
    };
    return palettes;
}

// A share of 0 gives `from` and 1 gives `to`: a channel going from 0 to 255 at 0.35 becomes 89.
// The result is opaque, whatever the alpha of either colour.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

QColor Faded(QColor colour, double alpha) {
    // Sets the alpha outright instead of scaling the one `colour` came with.
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

} // namespace zemko::services
