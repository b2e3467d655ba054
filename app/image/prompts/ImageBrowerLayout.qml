import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Image

// An example picture with its prompt, which the try button takes to the picture tab.
ImageBrowerPopup {
    id: root

    PopupCard {
        popup: root
        spacing: 12

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(width, 360)

            Picture {
                objectName: "browserImage"
                anchors.centerIn: parent
                readonly property real scale: Math.min(1, parent.width / Math.max(1, root.pictureSize.width), parent.height / Math.max(1, root.pictureSize.height))
                width: root.pictureSize.width * scale
                height: root.pictureSize.height * scale
                radius: Theme.controlRadius
                image: root.picture
            }
        }

        Label {
            objectName: "textPromt"
            Layout.fillWidth: true
            textFormat: Text.StyledText
            text: root.promptText
        }

        Button {
            objectName: "btnPro"
            Layout.fillWidth: true
            iconName: "auto_awesome"
            text: qsTrId("TXT_BROWSER_TRY")
            onClicked: root.BtnTry_Onclick()
        }
    }
}
