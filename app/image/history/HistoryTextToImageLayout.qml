import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Image

HistoryTextToImagePopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_IMAGE_PICTURE")
        spacing: 12

        Picture {
            objectName: "historyImage"
            Layout.fillWidth: true
            Layout.preferredHeight: width
            radius: Theme.controlRadius
            fillMode: Picture.Fit
            image: root.picture
        }

        Label {
            Layout.fillWidth: true
            visible: root.prompt !== ""
            text: root.prompt
            color: Theme.secondaryText
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "shareButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                iconName: "share"
                text: qsTrId("TXT_IMAGE_SHARE")
                onClicked: buttons.Share()
            }

            Button {
                objectName: "saveImageButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                iconName: "download"
                text: qsTrId("TXT_IMAGE_SAVE")
                onClicked: buttons.Save()
            }
        }

        Button {
            objectName: "deleteButton"
            Layout.fillWidth: true
            visible: root.deletable
            kind: Button.Secondary
            textColor: Theme.error
            iconName: "delete_outline"
            text: qsTrId("TXT_IMAGE_DELETE")
            onClicked: root.OnChangeDeleteClicked()
        }

        PictureButtons {
            id: buttons

            sprite: root.picture
        }
    }
}
