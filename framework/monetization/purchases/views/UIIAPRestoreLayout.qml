import QtQuick
import Vela.Controls
import Vela.Monetization

UIIAPRestore {
    id: root

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button

        objectName: "restoreButton"
        anchors.fill: parent
        kind: Button.Secondary
        iconName: "restore"
        text: qsTrId("TXT_OFFER_RESTORE")
        onClicked: root.Restore()
    }
}
