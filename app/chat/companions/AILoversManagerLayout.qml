import QtQuick
import Vela.Chat
import Vela.Controls

AILoversManager {
    id: root

    objectName: "companionChat"
    greetingList: [qsTrId("TXT_COMPANION_HELLO_1"), qsTrId("TXT_COMPANION_HELLO_2"),
        qsTrId("TXT_COMPANION_HELLO_3"), qsTrId("TXT_COMPANION_HELLO_4")]

    Page {
        shown: root.frame === AILoversManager.CreateAiFrame

        LoverHandler {
            anchors.fill: parent
            tab: root
        }
    }

    Page {
        shown: root.frame === AILoversManager.WellcomFrame

        CompanionIntroduction {
            anchors.fill: parent
            tab: root
        }
    }

    Page {
        shown: root.frame === AILoversManager.FrameCreateProfileBotFrame

        CreateProfilreAILoverLayout {
            anchors.fill: parent
            aILoversManager: root
        }
    }

    Page {
        shown: root.frame === AILoversManager.ChatScreen

        ConversationHeader {
            id: header

            width: parent.width
            enabled: !root.streaming
            bot: root.partner
            subtitle: root.partnerRole
            backText: qsTrId("TXT_COMPANION_ALL")
            onBackClicked: root.ResetAiLover()

            IconButton {
                objectName: "profileButton"
                iconName: "info_outline"
                text: qsTrId("TXT_COMPANION_PROFILE")
                onClicked: root.ShowInforAiLover()
            }
        }

        ChatPane {
            anchors.fill: parent
            anchors.topMargin: header.height
            tab: root
            placeholderText: qsTrId("TXT_CHAT_INPUT_TO").arg(root.partner.name)
        }
    }

    component Page: Item {
        required property bool shown

        anchors.fill: parent
        visible: shown
        opacity: shown ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.quickMotion }
        }
    }
}
