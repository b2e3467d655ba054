import QtQuick
import Vela.Controls
import Vela.Ui

UISwitchColorTarget {
    id: root

    property alias radius: image.radius

    colorOn: Theme.accent
    colorOff: Theme.raised

    Rectangle {
        id: image

        anchors.fill: parent
        color: root.color
    }
}
