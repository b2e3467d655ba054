import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Legacy

// The basic text-to-image test: a prompt and the picture that comes back.
TextToImage2 {
    id: root

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            TextField {
                id: input

                objectName: "inputField"
                Layout.fillWidth: true
                placeholderText: qsTrId("TXT_LEGACY_PROMPT_DRAW")
            }

            Button {
                objectName: "sendButton"
                text: qsTrId("TXT_LEGACY_SEND")
                onClicked: root.Send(input.text)
            }
        }

        Picture {
            objectName: "image"
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? width : 0
            visible: root.hasImage
            radius: Theme.controlRadius
            image: root.image
        }
    }
}
