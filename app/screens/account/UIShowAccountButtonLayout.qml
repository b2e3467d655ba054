import QtQuick
import Vela.Controls
import Vela.Screens

// The header's account avatar, which opens the account page.
UIShowAccountButton {
    id: root

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    Pressable {
        objectName: "accountButton"
        anchors.fill: parent
        radius: width / 2
        text: qsTrId("TXT_ACCOUNT_OPEN")
        onClicked: root.OnClick()

        contentItem: Item {
            UIUserAvatarLayout {
                anchors.centerIn: parent
                width: 32
                height: 32
            }
        }
    }
}
