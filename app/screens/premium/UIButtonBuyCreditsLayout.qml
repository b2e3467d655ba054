import QtQuick
import Vela.Controls
import Vela.Screens

UIButtonBuyCredits {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "buyCreditsButton"
        anchors.fill: parent
        kind: Button.Premium
        iconName: "workspace_premium"
        text: qsTrId("TXT_PREMIUM_GET")
        onClicked: root.OnButtonClicked()
    }
}
