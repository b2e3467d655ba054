import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Engine

UIPopup {
    id: root

    property string title
    property string message

    PopupSheet {
        popup: root
        title: root.title

        Label {
            objectName: "message"
            Layout.fillWidth: true
            text: root.message
            color: Theme.secondaryText
        }

        Button {
            objectName: "closeNoticeButton"
            Layout.fillWidth: true
            kind: Button.Secondary
            text: qsTrId("TXT_CONTROL_CLOSE")
            onClicked: root.Hide()
        }
    }
}
