import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls

InfoPopup {
    id: root

    PopupCard {
        popup: root
        closeVisible: false
        spacing: 20

        Label {
            objectName: "infoText"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: root.infoText
            horizontalAlignment: Text.AlignHCenter
        }

        Button {
            objectName: "okButton"
            Layout.fillWidth: true
            text: qsTrId("TXT_INFO_OK")
            onClicked: root.Hide()
        }
    }
}
