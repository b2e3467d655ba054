import QtQuick
import Vela.Controls
import Vela.Screens

UIIAPPackageSubscriptionButton {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "subscriptionButton"
        anchors.fill: parent
        enabled: root.interactable
        kind: Button.Premium
        text: root.titleText ? root.titleText + " · " + root.priceText : qsTrId("TXT_OFFER_UNAVAILABLE")
        onClicked: root.Purchase()
    }
}
