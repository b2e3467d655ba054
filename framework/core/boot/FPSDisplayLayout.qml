import QtQuick
import Vela.Controls
import Vela.Core

FPSDisplay {
    id: root

    readonly property real lineSize: lineHeight / Screen.devicePixelRatio

    objectName: "FPS Display"

    Rectangle {
        anchors.right: parent.right
        width: 350 / Screen.devicePixelRatio
        height: root.lineSize * root.line
        color: Qt.alpha("black", 0.6)
    }

    Label {
        width: parent.width
        text: root.text
        color: "yellow"
        font: Qt.font({ family: Theme.caption.family, pixelSize: Math.ceil(root.lineSize) })
        lineHeight: root.lineSize
        lineHeightMode: Text.FixedHeight
        horizontalAlignment: Text.AlignRight
    }
}
