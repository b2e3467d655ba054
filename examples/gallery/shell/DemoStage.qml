import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A recessed area of a DemoCard, for an exhibit that needs room.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 160
    radius: Theme.controlRadius
    color: Theme.background
    clip: true
}
