import QtQuick
import Vela.Controls
import Vela.Core

FPSDisplay {
    id: root

    readonly property real lineSize: lineHeight / Screen.devicePixelRatio

    objectName: "FPS Display"

    // 350 wide in a 1080-wide screen, whatever the text: the text shrinks to fit it.
    Rectangle {
        objectName: "fpsBox"
        anchors.right: parent.right
        width: root.width * 350 / 1080
        height: root.lineSize * root.line
        color: Qt.alpha("black", 0.6)

        Label {
            objectName: "fpsText"
            anchors.fill: parent
            text: root.text
            color: "yellow"
            font: Qt.font({ family: Theme.caption.family, pixelSize: Math.ceil(root.lineSize) })
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 4
            lineHeight: root.lineSize
            lineHeightMode: Text.FixedHeight
            horizontalAlignment: Text.AlignRight
        }
    }
}
