import QtQuick
import Vela.Common
import Vela.Controls
import Vela.Image

// The older bubble of a chat row: the user's on the right; the AI's on the left with the time and
// maybe a picture under its text.
Item {
    id: row

    enum Chat {
        User,
        Ai
    }

    required property dataChatBox box
    readonly property bool fromAi: box.StyleChat === UIChatBoxHistoryItem.Ai
    readonly property bool hasPicture: fromAi && box.picture.toString() !== ""

    objectName: fromAi ? "olderAiBox" : "olderUserBox"
    implicitHeight: bubble.height + 8

    Rectangle {
        id: bubble

        x: row.fromAi ? Theme.margin : row.width - Theme.margin - width
        y: 4
        width: Math.max(label.width, row.hasPicture ? image.width : 0, row.fromAi ? time.implicitWidth : 0) + 28
        height: column.height + 24
        radius: Theme.sheetRadius
        color: row.fromAi ? Theme.surface : Theme.accent
        border.width: row.fromAi ? 1 : 0
        border.color: Theme.outline

        Column {
            id: column

            x: 14
            y: 12
            spacing: 6

            MessageText {
                id: label

                blockName: row.fromAi ? "TextAi" : "TextUer"
                room: row.width * 0.78 - 28
                text: row.box.Text
                color: row.fromAi ? Theme.text : Theme.textOnAccent
            }

            Picture {
                id: image

                objectName: "ImageAi"
                width: Math.min(row.width * 0.6, 240)
                height: width
                visible: row.hasPicture
                radius: Theme.controlRadius
                fillMode: Picture.Fit
                source: row.hasPicture ? row.box.picture : ""
            }

            Label {
                id: time

                objectName: "TimeAi"
                visible: row.fromAi
                text: row.box.timeText
                font: Theme.caption
                color: Theme.secondaryText
            }
        }
    }
}
