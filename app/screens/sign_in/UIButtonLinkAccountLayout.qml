import QtQuick
import Vela.Controls
import Vela.Screens

UIButtonLinkAccount {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "linkButton"
        anchors.fill: parent
        kind: Button.Secondary
        iconName: "link"
        text: qsTrId("TXT_LINK_ACCOUNT")
        onClicked: root.OnButtonClicked()
    }
}
