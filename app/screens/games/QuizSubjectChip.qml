import QtQuick
import Vela.Chat
import Vela.Controls

// A part of the subject, shown and not chosen.
UITextItem {
    id: root

    implicitWidth: chip.implicitWidth
    implicitHeight: 40
    visible: false
    isLockClick: true

    Rectangle {
        id: chip

        anchors.fill: parent
        implicitWidth: label.implicitWidth + 28
        radius: height / 2
        color: Theme.accentSoft

        Label {
            id: label

            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.parent ? root.parent.width - 28 : implicitWidth)
            text: root.text
            color: Theme.accentText
            font: Theme.bodyStrong
            elide: Text.ElideRight
        }
    }
}
