import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery

DemoQueuedPopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_GALLERY_POPUPS_NUMBER").arg(root.number)

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_GALLERY_POPUPS_NOTE")
            color: Theme.secondaryText
        }

        Button {
            objectName: "nextButton"
            Layout.fillWidth: true
            text: qsTrId("TXT_CONTROL_CLOSE")
            onClicked: root.Hide()
        }
    }
}
