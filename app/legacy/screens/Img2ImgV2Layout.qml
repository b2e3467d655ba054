import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls
import Vela.Legacy

// The second image-to-image test: a picture, a prompt and a style; the result opens in a popup.
Img2ImgV2 {
    id: root

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            UploadImageV2 {
                id: picker

                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                onLoadedLocalImage: (path, sprite) => root.SetPicture(sprite)

                Pressable {
                    objectName: "uploadImg"
                    anchors.fill: parent
                    color: Theme.raised
                    text: qsTrId("TXT_LEGACY_UPLOAD")
                    onClicked: picker.OnButtonSelectImageClicked()

                    Icon {
                        anchors.centerIn: parent
                        visible: !root.hasPicture
                        name: "add_photo_alternate"
                        color: Theme.secondaryText
                    }

                    Picture {
                        anchors.fill: parent
                        visible: root.hasPicture
                        radius: Theme.controlRadius
                        image: root.uploadImg
                    }
                }
            }

            Flow {
                id: dropdown

                property string caption: "anime"

                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: ["anime", "cinematic", "watercolour"]

                    Chip {
                        required property string modelData

                        text: modelData
                        selected: dropdown.caption === modelData
                        onClicked: dropdown.caption = modelData
                    }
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
                placeholderText: qsTrId("TXT_LEGACY_PROMPT")
            }

            Button {
                objectName: "sendButton"
                text: qsTrId("TXT_LEGACY_SEND")
                onClicked: root.Send(input.text, dropdown.caption)
            }
        }
    }
}
