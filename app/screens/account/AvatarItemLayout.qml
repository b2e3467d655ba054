import QtQuick
import Vela.Controls
import Vela.Screens

// A preset avatar with a lock while it is for VIP users only.
AvatarItem {
    id: root

    implicitWidth: 64
    implicitHeight: 64

    Pressable {
        objectName: "avatarItem" + root.avatarID
        anchors.fill: parent
        radius: width / 2
        text: qsTrId("TXT_ACCOUNT_AVATAR_N").arg(root.avatarID)
        onClicked: root.SelectAvatar()

        contentItem: Item {
            Picture {
                anchors.fill: parent
                radius: width / 2
                source: root.avatarImage
                opacity: root.locked ? 0.6 : 1
            }

            Rectangle {
                objectName: "lockObj"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: root.locked
                width: 24
                height: 24
                radius: 12
                color: Theme.premium

                Icon {
                    anchors.centerIn: parent
                    name: "lock"
                    size: 16
                    color: Theme.textOnStatus
                }
            }
        }
    }
}
