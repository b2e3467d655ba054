import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls
import Vela.Legacy

// The prototype lobby: a picture, a prompt, a style and a send button.
LobbyManager {
    id: root

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: Theme.background
    }

    ColumnLayout {
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 12

        UploadImageV2 {
            id: picker

            Layout.fillWidth: true
            Layout.preferredHeight: 180
            onLoadedLocalImage: (path, sprite) => root.SetPicture(sprite)

            Pressable {
                objectName: "uploadImg"
                anchors.fill: parent
                radius: Theme.cardRadius
                color: Theme.surface
                borderColor: Theme.outline
                text: qsTrId("TXT_LEGACY_UPLOAD")
                onClicked: picker.OnButtonSelectImageClicked()

                Placeholder {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    visible: !picker.hasPicture
                    iconName: "add_photo_alternate"
                    title: qsTrId("TXT_LEGACY_UPLOAD")
                }

                Picture {
                    anchors.fill: parent
                    visible: picker.hasPicture
                    radius: Theme.cardRadius
                    image: picker.picture
                }
            }
        }

        TextField {
            id: prompt

            objectName: "inputField"
            Layout.fillWidth: true
            placeholderText: qsTrId("TXT_LEGACY_PROMPT")
        }

        Flow {
            id: styles

            property string caption: "anime"

            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: ["anime", "cinematic", "watercolour", "pixel"]

                Chip {
                    required property string modelData

                    objectName: "style_" + modelData
                    text: modelData
                    selected: styles.caption === modelData
                    onClicked: styles.caption = modelData
                }
            }
        }

        Button {
            objectName: "sendButton"
            Layout.fillWidth: true
            iconName: "auto_fix_high"
            text: qsTrId("TXT_LEGACY_SEND")
            onClicked: root.Send(prompt.text, styles.caption)
        }
    }

    Rectangle {
        objectName: "transparent"
        anchors.fill: parent
        visible: root.transparentShown
        color: Theme.scrim
        opacity: root.transparentAlpha
    }
}
