import QtQuick
import Vela.Controls
import Vela.Screens

UIDeleteAccountButton {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "deleteAccountButton"
        anchors.fill: parent
        kind: Button.Danger
        iconName: "delete_forever"
        text: qsTrId("TXT_ACCOUNT_DELETE")
        onClicked: root.OnClick()
    }
}
