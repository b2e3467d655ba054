import QtQuick
import Vela.Controls

// A popup's look as a centred card. Its children are laid out as in a ColumnLayout.
PopupFrame {
    surface.width: Math.min(width - 48, 360)
    surface.height: Math.min(surface.implicitHeight, height - 2 * Theme.margin)
    surface.x: Math.round((width - surface.width) / 2)
    surface.y: Math.round((height - surface.height) / 2)
    surface.opacity: Theme.solidOpacity(popup.openness)
    surface.scale: 0.92 + 0.08 * popup.openness
}
