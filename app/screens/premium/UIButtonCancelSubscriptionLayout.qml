import QtQuick
import Vela.Controls
import Vela.Screens

UIButtonCancelSubscription {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "cancelSubscriptionButton"
        anchors.fill: parent
        kind: Button.Secondary
        text: qsTrId("TXT_PREMIUM_CANCEL")
        onClicked: root.OnClick()
    }
}
