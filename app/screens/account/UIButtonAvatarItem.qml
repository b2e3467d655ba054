import QtQuick
import QtQuick.Layouts
import Vela.Controls

// One preset avatar of the profile page, framed and ticked while it is chosen.
Pressable {
    id: item

    required property int avatarID
    required property url source
    property bool selected: false

    signal chosen

    objectName: "avatar" + avatarID
    Layout.fillWidth: true
    Layout.preferredHeight: width
    radius: width / 2
    text: qsTrId("TXT_ACCOUNT_AVATAR_N").arg(avatarID)
    Accessible.checkable: true
    Accessible.checked: selected
    onClicked: chosen()

    contentItem: Item {
        Picture {
            anchors.fill: parent
            anchors.margins: 4
            radius: width / 2
            source: item.source
        }

        Rectangle {
            objectName: "frame"
            anchors.fill: parent
            visible: item.selected
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Theme.accent
        }

        Rectangle {
            objectName: "tick"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: item.selected
            width: 22
            height: 22
            radius: 11
            color: Theme.accent

            Icon {
                anchors.centerIn: parent
                name: "check"
                size: 16
                color: Theme.textOnAccent
            }
        }
    }
}
