import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Common
import Vela.Controls

CreateProfilreAILover {
    id: root

    objectName: "companionForm"
    uploadImageV2: upload

    // The name can be typed as soon as the form opens.
    onVisibleChanged: if (visible) nameInput.forceActiveFocus()

    UploadImageV2 {
        id: upload
    }

    PageHeader {
        id: header

        width: parent.width
        title: qsTrId("TXT_COMPANION_NEW")
        onBackClicked: root.ButtonBackOnClick()
    }

    ScrollColumn {
        anchors.top: header.bottom
        anchors.bottom: next.top
        anchors.bottomMargin: 4
        width: parent.width
        topPadding: 4

        TextField {
            id: nameInput

            objectName: "nameInput"
            Layout.fillWidth: true
            placeholderText: qsTrId("TXT_COMPANION_NAME")
            text: root.profile.botName
            onTextEdited: root.SetBotName(text)
        }

        ToggleOption {
            Layout.fillWidth: true
            options: [qsTrId("TXT_COMPANION_MALE"), qsTrId("TXT_COMPANION_FEMALE")]
            current: root.profile.gender
            onPicked: option => root.SetGender(option)
        }

        Grid {
            id: tiles

            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            columns: 4
            spacing: 8

            AvatarUpLoadLoverItem {
                width: Math.floor((root.width - 2 * Theme.margin - 3 * tiles.spacing) / 4)
                upload: upload
                shown: root.pictureShown
                selected: root.pictureSelected
                onSelectClicked: root.SelectPicture()
            }

            Repeater {
                model: root.avatars

                AvatarLoverItem {
                    width: Math.floor((root.width - 2 * Theme.margin - 3 * tiles.spacing) / 4)
                    selected: modelData.id === root.profile.avatarId && !root.pictureSelected
                    onClicked: root.SetAvatar(modelData.id)
                }
            }
        }

        ChoiceRow {
            objectName: "interactionsButton"
            iconName: "people"
            text: qsTrId("TXT_COMPANION_INTERACTIONS")
            chosen: root.profile.role
            onClicked: root.ButtonInteractionOnClick()
        }

        ChoiceRow {
            objectName: "characterButton"
            iconName: "mood"
            text: qsTrId("TXT_COMPANION_CHARACTER")
            chosen: root.profile.personalList.join(", ")
            onClicked: root.ButtonCharacterOnClick()
        }

        ChoiceRow {
            objectName: "hobbiesButton"
            iconName: "palette"
            text: qsTrId("TXT_COMPANION_HOBBIES")
            chosen: root.profile.hobbyList.join(", ")
            onClicked: root.ButtonHobbiesOnClick()
        }
    }

    PageAction {
        id: next

        objectName: "nextButton"
        text: qsTrId("TXT_COMPANION_NEXT")
        onClicked: root.CreateBot()
    }
}
