import QtQuick
import Vela.Controls
import Vela.Screens

UIButtonRestorePurchase {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "restorePurchaseButton"
        anchors.fill: parent
        kind: Button.Secondary
        iconName: "restore"
        text: qsTrId("TXT_PREMIUM_RESTORE")
        onClicked: root.OnClick()
    }
}
