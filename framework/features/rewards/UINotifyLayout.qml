import QtQuick
import Vela.Controls
import Vela.Features

// The red dot in a corner of what it marks.
UINotify {
    id: root

    width: 12
    height: 12
    visible: false

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.error
        border.color: Theme.surface
        border.width: 2
    }
}
