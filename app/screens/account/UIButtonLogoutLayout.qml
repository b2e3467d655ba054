import QtQuick
import Vela.Controls
import Vela.Screens

UIButtonLogout {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "logoutButton"
        anchors.fill: parent
        kind: Button.Secondary
        iconName: "logout"
        text: qsTrId("TXT_ACCOUNT_LOGOUT")
        onClicked: root.Logout()
    }
}
