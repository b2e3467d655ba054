import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Legacy

// The second text-to-image test, with the model as a choice.
TextToImageV2 {
    id: root

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        Flow {
            id: dropdown

            property string caption: "sdxl"

            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: ["sdxl", "dreamshaper", "anything-v5"]

                Chip {
                    required property string modelData

                    text: modelData
                    selected: dropdown.caption === modelData
                    onClicked: dropdown.caption = modelData
                }
            }
        }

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
                onClicked: root.Send(input.text, dropdown.caption)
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
