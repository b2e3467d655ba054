import QtQuick
import Vela.Controls

// A feature's own view, which is shown in place of an icon.
Icon {
    objectName: "compass"
    anchors.fill: parent
    name: "explore"
    size: 44
    color: Theme.success

    NumberAnimation on rotation {
        from: -40
        to: 0
        duration: 900
        easing.type: Easing.OutElastic
    }
}
