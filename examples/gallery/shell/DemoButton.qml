import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A button that tries something out. Several in a RowLayout share its width.
Button {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    horizontalPadding: 8
    kind: Button.Secondary
}
