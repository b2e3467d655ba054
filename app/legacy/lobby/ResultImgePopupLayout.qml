import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Legacy

ResultImagePopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_LEGACY_RESULT")

        Picture {
            objectName: "resultImge"
            Layout.fillWidth: true
            Layout.preferredHeight: width
            radius: Theme.controlRadius
            fillMode: Picture.Fit
            image: root.resultImge
        }

        Button {
            objectName: "closeResultButton"
            Layout.fillWidth: true
            text: qsTrId("TXT_LEGACY_CLOSE")
            onClicked: root.Hide()
        }
    }
}
