import QtQuick
import Vela.Common
import Vela.Controls

MiniNotificationPopup {
    id: root

    extent: bubble.height + 8

    Rectangle {
        id: bubble

        anchors.horizontalCenter: parent.horizontalCenter
        y: 64 + root.stackOffset - 16 * (1 - root.openness)
        width: label.width + 56
        height: label.height + 24
        radius: Theme.sheetRadius
        color: Theme.text
        opacity: Theme.solidOpacity(root.openness)

        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.message

        Image {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            source: root.icon
            sourceSize: Qt.size(22, 22)
        }

        Label {
            id: label

            objectName: "txtMessage"
            x: 42
            y: 12
            width: Math.min(implicitWidth, root.width - 72)
            text: root.message
            color: Theme.background
        }
    }
}
