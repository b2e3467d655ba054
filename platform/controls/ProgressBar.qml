import QtQuick
import Vela.Controls

Rectangle {
    id: bar

    // From 0 to 1.
    property real value: 0
    property color fillColor: Theme.accent

    implicitWidth: 200
    implicitHeight: 8
    radius: height / 2
    color: Theme.raised

    Accessible.role: Accessible.ProgressBar

    Rectangle {
        visible: bar.value > 0
        width: Math.max(height, bar.width * Math.min(bar.value, 1))
        height: bar.height
        radius: bar.radius
        color: bar.fillColor
    }
}
