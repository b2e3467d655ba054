import QtQuick
import Vela.Controls

// One bubble of a chat shown as a list: the user's on the right, the AI's on the left.
Item {
    id: row

    required property string message
    required property bool fromUser
    required property url picture

    objectName: fromUser ? "userChatBox" : "botChatBox"
    height: bubble.height + 8

    Rectangle {
        id: bubble

        x: row.fromUser ? row.width - Theme.margin - width : Theme.margin
        y: 4
        width: Math.max(label.width, image.visible ? image.width : 0) + 28
        height: column.height + 22
        radius: Theme.sheetRadius
        color: row.fromUser ? Theme.accent : Theme.surface

        Column {
            id: column

            x: 14
            y: 11
            spacing: 8

            Picture {
                id: image

                width: Math.min(row.width * 0.6, 240)
                height: width
                visible: row.picture.toString() !== ""
                radius: Theme.controlRadius
                fillMode: Picture.Fit
                source: row.picture
            }

            Label {
                id: label

                width: Math.min(Math.ceil(implicitWidth), row.width * 0.78 - 28)
                text: row.message
                color: row.fromUser ? Theme.textOnAccent : Theme.text
                lineHeight: 1.12
            }
        }
    }
}
