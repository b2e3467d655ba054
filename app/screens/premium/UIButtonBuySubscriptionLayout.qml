import QtQuick
import Vela.Controls
import Vela.Screens

UIButtonBuySubscription {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "buySubscriptionButton"
        anchors.fill: parent
        kind: Button.Premium
        text: root.label || qsTrId("TXT_PREMIUM_GET")
        onClicked: root.OnClick()
    }
}
