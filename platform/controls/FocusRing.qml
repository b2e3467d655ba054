import QtQuick
import Vela.Controls

// Drawn around its parent to show where the keyboard is.
Rectangle {
    property real innerRadius: Theme.controlRadius

    anchors.fill: parent
    anchors.margins: -2
    radius: innerRadius + 2
    color: "transparent"
    border.color: Theme.accentText
    border.width: 2
}
