import QtQuick
import Vela.Chat
import Vela.Controls

ChatAssistantManager {
    id: root

    objectName: "botChat"
    roleBotSelector: selector

    Item {
        anchors.fill: parent
        visible: !selector.visible

        ConversationHeader {
            id: header

            width: parent.width
            enabled: !root.streaming
            bot: root.partner
            subtitle: root.category
            backText: qsTrId("TXT_BOTS_CHOOSE")
            onBackClicked: selector.OnShow()
        }

        ChatPane {
            anchors.fill: parent
            anchors.topMargin: header.height
            tab: root
            placeholderText: qsTrId("TXT_CHAT_INPUT_TO").arg(root.partner.name)
        }

        Placeholder {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            visible: !root.botChosen
            iconName: "people"
            title: qsTrId("TXT_BOTS_NONE_CHOSEN")
            actionText: qsTrId("TXT_BOTS_CHOOSE")
            onActionClicked: selector.OnShow()
        }
    }

    RoleBotSelectorLayout {
        id: selector

        anchors.fill: parent
    }
}
