import QtQuick
import Vela.Chat
import Vela.Controls

// The voice chat: answers can be read aloud, and the microphone dictates into the input.
ChatSoundManager {
    id: root

    objectName: "voiceChat"
    uISpeechButton: speechButton

    onInputFocusRequested: pane.focusInput()

    Item {
        id: header

        width: parent.width
        height: 56

        Label {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: options.x - x - 8
            text: qsTrId("TXT_VOICE_TITLE")
            font: Theme.heading
            elide: Text.ElideRight
        }

        IconButton {
            id: options

            objectName: "btnBotChatOption"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            enabled: !root.streaming
            iconName: "record_voice_over"
            text: qsTrId("TXT_VOICE_SETTINGS_TITLE")
            onClicked: root.OnClickButtonChatOption()
        }
    }

    Column {
        objectName: "welcome"
        x: 2 * Theme.margin
        y: header.height + Math.round((pane.freeHeight - height) / 2)
        width: parent.width - 2 * x
        visible: !root.list.hasMessages && pane.freeHeight > height
        spacing: 8

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "graphic_eq"
            size: 56
            color: Theme.accentText
        }

        Label {
            width: parent.width
            text: qsTrId("TXT_VOICE_WELCOME_TITLE")
            font: Theme.title
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            width: parent.width
            text: qsTrId("TXT_VOICE_WELCOME")
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ChatPane {
        id: pane

        anchors.fill: parent
        anchors.topMargin: header.height
        tab: root
        placeholderText: qsTrId("TXT_VOICE_INPUT")

        UISpeechButton {
            id: speechButton

            objectName: "uISpeechButton"
            width: 48
            height: 48
            chatSoundManager: root

            Rectangle {
                objectName: "effect"
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: width / 2
                color: Theme.accentSoft
                visible: speechButton.isShowEffect
                scale: speechButton.scale
            }

            IconButton {
                anchors.fill: parent
                color: speechButton.isShowEffect ? Theme.accent : "transparent"
                iconName: speechButton.isShowEffect ? "mic" : "mic_none"
                iconColor: speechButton.isShowEffect ? Theme.textOnAccent : Theme.text
                text: speechButton.isShowEffect ? qsTrId("TXT_VOICE_STOP_LISTENING")
                                                : qsTrId("TXT_VOICE_DICTATE")
                onClicked: speechButton.OnPress()
            }
        }
    }

    Rectangle {
        id: frameSpeech

        objectName: "FrameSpeech"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 84
        width: Math.min(parent.width - 2 * Theme.margin, 320)
        height: 64
        radius: Theme.sheetRadius
        color: Theme.surface
        border.color: Theme.outline
        visible: opacity > 0
        opacity: root.frameSpeech ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.quickMotion }
        }

        Row {
            id: bars

            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Repeater {
                model: 5

                Rectangle {
                    required property int index

                    anchors.verticalCenter: parent.verticalCenter
                    width: 4
                    radius: 2
                    color: Theme.accent
                    height: root.speechHeard ? 10 + (index % 3) * 8 : 6
                    opacity: root.speechHeard ? 1 : 0.5

                    Behavior on height {
                        NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic }
                    }
                }
            }
        }

        Label {
            objectName: "listeningText"
            anchors.left: bars.right
            anchors.leftMargin: 12
            anchors.right: stopVoice.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.speechHeard ? qsTrId("TXT_VOICE_HEARING") : qsTrId("TXT_VOICE_LISTENING")
            elide: Text.ElideRight
        }

        IconButton {
            id: stopVoice

            objectName: "buttonStopVoice"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            iconName: "close"
            text: qsTrId("TXT_VOICE_STOP_LISTENING")
            onClicked: root.OnClickStopSpeak()
        }
    }
}
