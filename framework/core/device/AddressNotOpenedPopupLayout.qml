import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core

AddressNotOpenedPopup {
    id: root

    PopupSheet {
        popup: root
        title: qsTrId("TXT_ADDRESS_NOT_OPENED_TITLE")

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_ADDRESS_NOT_OPENED")
            color: Theme.secondaryText
        }

        Label {
            objectName: "unopenedAddress"
            Layout.fillWidth: true
            text: root.address
            font: Theme.bodyStrong
            wrapMode: Text.WrapAnywhere
        }

        Button {
            objectName: "copyAddressButton"
            Layout.fillWidth: true
            iconName: root.copied ? "check" : "content_copy"
            text: qsTrId(root.copied ? "TXT_ADDRESS_COPIED" : "TXT_ADDRESS_COPY")
            onClicked: root.Copy()
        }

        Button {
            objectName: "closeAddressButton"
            Layout.fillWidth: true
            kind: Button.Secondary
            text: qsTrId("TXT_CONTROL_CLOSE")
            onClicked: root.Hide()
        }
    }
}
