import QtQuick
import Vela.Controls
import Vela.Screens

// Removes itself as soon as it starts.
ButtonRestorePurchase {
    objectName: "selfRemovingRestore"
    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        anchors.fill: parent
        kind: Button.Plain
        text: qsTrId("TXT_PREMIUM_RESTORE")
    }
}
