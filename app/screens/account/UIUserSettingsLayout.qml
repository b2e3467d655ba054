import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls
import Vela.Screens

// The profile page: a name and an avatar, stored only on Save.
UIUserSettings {
    id: root

    uploadImage: picker

    ScrollColumn {
        anchors.fill: parent
        spacing: 16

        UploadImageV2 {
            id: picker

            objectName: "uploadImage"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96

            Picture {
                objectName: "avatarPreview"
                anchors.fill: parent
                visible: !root.usesLocalPicture
                radius: width / 2
                source: root.preview
            }

            Picture {
                objectName: "ownPicture"
                anchors.fill: parent
                visible: root.usesLocalPicture
                radius: width / 2
                image: picker.picture
            }

            Spinner {
                anchors.centerIn: parent
                visible: picker.loading
            }

            IconButton {
                objectName: "pickPictureButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -8
                iconName: "photo_camera"
                iconColor: Theme.textOnAccent
                color: Theme.accent
                text: qsTrId("TXT_ACCOUNT_PICK_PICTURE")
                onClicked: picker.OnButtonSelectImageClicked()
            }
        }

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_ACCOUNT_NAME")
            font: Theme.captionStrong
            color: Theme.secondaryText
        }

        TextField {
            objectName: "inputUserName"
            Layout.fillWidth: true
            text: root.inputUserName
            placeholderText: qsTrId("TXT_ACCOUNT_NAME")
            onTextEdited: root.inputUserName = text
            onAccepted: root.OnButtonSaveClicked()
        }

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_ACCOUNT_AVATAR")
            font: Theme.captionStrong
            color: Theme.secondaryText
        }

        GridLayout {
            objectName: "contentAvatar"
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: root.avatars

                UIButtonAvatarItem {
                    required property var modelData

                    avatarID: modelData.avatarID
                    source: modelData.source
                    selected: root.avatarId === modelData.avatarID
                    onChosen: root.OnChooseAvatarConfig(modelData.avatarID)
                }
            }
        }

        Button {
            objectName: "btnSave"
            Layout.fillWidth: true
            text: qsTrId("TXT_ACCOUNT_SAVE")
            onClicked: root.OnButtonSaveClicked()
        }
    }
}
