import QtQuick
import Vela.Controls
import Vela.Core

FPSDisplay {
    id: root

    readonly property real lineSize: lineHeight / Screen.devicePixelRatio

    objectName: "FPS Display"

    Rectangle {
        anchors.right: parent.right
        width: Math.max(root.width * 350 / 1080, label.contentWidth + 4)
        height: root.lineSize * root.line
        color: Qt.alpha("black", 0.6)
    }

    Label {
        id: label

        width: parent.width
        text: root.text
        color: "yellow"
        font: Qt.font({ family: Theme.caption.family, pixelSize: Math.ceil(root.lineSize) })
        lineHeight: root.lineSize
        lineHeightMode: Text.FixedHeight
        horizontalAlignment: Text.AlignRight
    }
}
