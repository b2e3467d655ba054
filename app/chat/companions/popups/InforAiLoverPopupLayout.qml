import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls

InforAiLoverPopup {
    id: root

    groupTextCharacter: character
    textHobby: hobbies

    PopupSheet {
        popup: root
        title: qsTrId("TXT_COMPANION_PROFILE")
        spacing: 4

        BotAvatar {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            bot: ({ icon: root.icon })
            size: 120
        }

        Label {
            objectName: "nameText"
            Layout.fillWidth: true
            text: root.botName
            font: Theme.title
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            objectName: "roleText"
            Layout.fillWidth: true
            text: [[qsTrId("TXT_COMPANION_MALE"), qsTrId("TXT_COMPANION_FEMALE")][root.gender], root.role].filter(Boolean).join(" · ")
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            Layout.topMargin: 12
            text: qsTrId("TXT_COMPANION_CHARACTER")
            font: Theme.bodyStrong
        }

        GroupTextHandlerLayout {
            id: character

            Layout.fillWidth: true
            locked: true
        }

        Label {
            Layout.topMargin: 8
            text: qsTrId("TXT_COMPANION_HOBBIES")
            font: Theme.bodyStrong
        }

        UITextHandlerLayout {
            id: hobbies

            Layout.fillWidth: true
            locked: true
        }

        Button {
            objectName: "deleteButton"
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: root.deletable
            kind: Button.Secondary
            textColor: Theme.error
            iconName: "delete"
            text: qsTrId("TXT_COMPANION_DELETE")
            onClicked: root.DeleteOnClick()
        }
    }
}
