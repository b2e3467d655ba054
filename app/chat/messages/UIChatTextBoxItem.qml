import QtQuick
import Vela.Chat
import Vela.Common
import Vela.Controls

// One message: the user's on the right, an answer on the left. A tap shows its date.
Item {
    id: row

    required property string message
    required property bool fromUser
    required property bool loading
    required property string time
    required property string date
    required property var author
    required property var hints
    required property bool readAloud
    required property var blocks
    property bool dateShown: false
    readonly property real indent: Theme.margin + 40
    readonly property real room: width - indent - 2 * Theme.margin - (speaks ? 40 : 0)
    readonly property bool speaks: readAloud && !fromUser && !loading

    signal hintClicked(string text)

    objectName: fromUser ? "userRow" : "botRow"
    height: (suggestions.visible ? suggestions.y + suggestions.height : bubble.y + bubble.height) + 8

    ListView.onReused: dateShown = false

    BotAvatar {
        x: Theme.margin
        y: 8
        visible: !row.fromUser
        bot: row.author
    }

    Row {
        id: heading

        x: row.fromUser ? row.width - Theme.margin - 4 - width : row.indent + 4
        y: 6
        spacing: 8

        Label {
            objectName: "nameBot"
            visible: !row.fromUser
            text: row.author.name
            font: Theme.captionStrong
            maximumLineCount: 1
        }

        Label {
            objectName: "dateText"
            visible: row.dateShown
            text: row.date
            font: Theme.caption
            color: Theme.secondaryText
        }

        Label {
            objectName: "timeText"
            text: row.time
            font: Theme.caption
            color: Theme.secondaryText
        }
    }

    Rectangle {
        id: bubble

        readonly property Item shown: row.blocks ? pieces : label

        objectName: "bubble"
        x: row.fromUser ? row.width - Theme.margin - width : row.indent
        y: heading.y + heading.height + 5
        width: Math.max(48, (row.loading ? dots.width : shown.width) + 28)
        height: (row.loading ? dots.height : shown.height) + 22
        radius: Theme.sheetRadius
        color: row.fromUser ? Theme.accent : Theme.surface

        // The corner that points at the author.
        Rectangle {
            x: row.fromUser ? parent.width - width : 0
            width: Theme.sheetRadius + radius
            height: Theme.sheetRadius + radius
            radius: 6
            color: parent.color
        }

        Label {
            id: label

            objectName: "messageText"
            x: Math.round((parent.width - width) / 2)
            y: 12
            width: Math.min(Math.ceil(implicitWidth), row.room - 28)
            visible: !row.loading && !row.blocks
            text: row.blocks ? "" : row.message
            color: row.fromUser ? Theme.textOnAccent : Theme.text
            lineHeight: 1.12
        }

        // A growing or a long answer, in blocks: a frame lays out at most the blocks that are
        // new, and never the whole answer.
        MessageText {
            id: pieces

            x: Math.round((parent.width - width) / 2)
            y: 12
            visible: !row.loading && !!row.blocks
            blocks: row.blocks
            room: row.room - 28
            color: row.fromUser ? Theme.textOnAccent : Theme.text
        }

        TypingDots {
            id: dots

            objectName: "frameLoading"
            anchors.centerIn: parent
            visible: row.loading
        }

        TapHandler {
            onTapped: row.dateShown = !row.dateShown
        }
    }

    ButtonTextToSpeech {
        id: buttonSoundAi

        objectName: "buttonSoundAi"
        x: bubble.x + bubble.width + 2
        y: bubble.y + bubble.height - height
        width: 48
        height: 48
        visible: row.speaks
        text: row.message

        IconButton {
            anchors.fill: parent
            iconName: buttonSoundAi.playing ? "graphic_eq" : "volume_up"
            iconColor: Theme.secondaryText
            text: qsTrId("TXT_SPEECH_READ_ALOUD")
            onClicked: buttonSoundAi.OnButtonClicked()
        }
    }

    Column {
        id: suggestions

        x: row.indent
        y: bubble.y + bubble.height + 10
        visible: row.hints.length > 0
        spacing: 8

        Repeater {
            model: row.hints

            UIButtonSendChatWithText {
                id: hint

                required property string modelData
                required property int index

                // The first, which the chat tutorial points at, keeps the plain name.
                objectName: index === 0 ? "hintButton" : "hintButton" + (index + 1)
                width: row.room
                text: modelData
                onClicked: row.hintClicked(text)

                // The chat tutorial points at the first suggestion, and its words leave the
                // greeting and every suggestion in sight.
                UITutorialStepFocusExt {
                    anchors.fill: parent
                    visible: hint.index === 0
                    button: hint
                    keepClear: row
                    tutorialStepIds: [101]
                }
            }
        }
    }
}
