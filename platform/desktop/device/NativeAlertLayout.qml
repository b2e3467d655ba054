import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Engine

UIPopup {
    id: root

    property string title
    property string message
    property string buttonText

    dismissible: false

    PopupCard {
        popup: root
        title: root.title

        Label {
            Layout.fillWidth: true
            text: root.message
            color: Theme.secondaryText
        }

        Button {
            objectName: "alertButton"
            Layout.fillWidth: true
            text: root.buttonText
            onClicked: root.Hide()
        }
    }
}
