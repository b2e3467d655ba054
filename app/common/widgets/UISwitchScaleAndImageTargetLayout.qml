import QtQuick
import Vela.Common

UISwitchScaleAndImageTarget {
    id: root

    implicitWidth: 32
    implicitHeight: 32
    scale: targetScale

    Behavior on scale {
        NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
    }

    Image {
        source: root.sprite
        sourceSize: Qt.size(root.width, root.height)
    }
}
