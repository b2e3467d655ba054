import QtQuick
import Vela.Controls

// A popup's look as a sheet that rises from the bottom. Its children are laid out as in a ColumnLayout.
PopupFrame {
    overhang: Theme.sheetRadius
    surface.width: width
    surface.height: Math.min(surface.implicitHeight, height - 48)
    surface.y: Math.round(height - surface.height * popup.openness)
}
