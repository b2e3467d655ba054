import QtQuick
import Vela.Chat
import Vela.Controls

ChatTextManager {
    id: root

    objectName: "generalChat"
    helloTexts: [qsTrId("TXT_CHAT_HELLO_1"), qsTrId("TXT_CHAT_HELLO_2"), qsTrId("TXT_CHAT_HELLO_3")]
    list.textHints: [qsTrId("TXT_CHAT_HINT_1"), qsTrId("TXT_CHAT_HINT_2"), qsTrId("TXT_CHAT_HINT_3"),
        qsTrId("TXT_CHAT_HINT_4"), qsTrId("TXT_CHAT_HINT_5"), qsTrId("TXT_CHAT_HINT_6"),
        qsTrId("TXT_CHAT_HINT_7"), qsTrId("TXT_CHAT_HINT_8")]

    Column {
        id: welcome

        objectName: "welcome"
        x: 2 * Theme.margin
        y: Math.round((pane.freeHeight - height) / 2)
        width: parent.width - 2 * x
        visible: opacity > 0
        opacity: !root.list.hasMessages && pane.freeHeight > height ? 1 : 0
        spacing: 8

        Behavior on y {
            enabled: welcome.opacity === 1

            NumberAnimation {
                duration: Theme.motion
                easing.type: Easing.OutCubic
            }
        }

        Behavior on opacity {
            NumberAnimation { duration: Theme.quickMotion }
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 136
            fillMode: Picture.Fit
            source: "qrc:/assets/images/chat/welcome.svg"
        }

        Label {
            width: parent.width
            text: qsTrId("TXT_CHAT_WELCOME_TITLE")
            font: Theme.title
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            width: parent.width
            text: qsTrId("TXT_CHAT_WELCOME")
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ChatPane {
        id: pane

        anchors.fill: parent
        tab: root
        placeholderText: qsTrId("TXT_CHAT_INPUT")
    }
}
