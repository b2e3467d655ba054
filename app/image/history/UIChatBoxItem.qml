import QtQuick
import Vela.Common
import Vela.Controls
import Vela.Image

// One bubble of a chat shown as a list: the user's on the right, the AI's on the left. An AI
// picture has its save and share buttons under it, and an AI bubble shows its time when it has one.
Item {
    id: row

    required property string message
    required property bool fromUser
    required property url picture
    required property string timeText

    readonly property bool hasPicture: picture.toString() !== ""

    objectName: fromUser ? "userChatBox" : "botChatBox"
    height: bubble.height + 8

    Rectangle {
        id: bubble

        x: row.fromUser ? row.width - Theme.margin - width : Theme.margin
        y: 4
        width: Math.max(label.visible ? label.width : 0, image.visible ? image.width : 0, time.visible ? time.implicitWidth : 0) + 28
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

                objectName: "generateImg"
                width: Math.min(row.width * 0.6, 240)
                height: width
                visible: row.hasPicture
                radius: Theme.controlRadius
                fillMode: Picture.Fit
                source: row.picture
            }

            Row {
                objectName: "GrButtons"
                visible: row.hasPicture && !row.fromUser
                spacing: 4

                IconButton {
                    objectName: "saveButton"
                    iconName: "download"
                    text: qsTrId("TXT_IMAGE_SAVE")
                    enabled: image.status === Picture.Ready
                    onClicked: buttons.Save()
                }

                IconButton {
                    objectName: "shareButton"
                    iconName: "share"
                    text: qsTrId("TXT_IMAGE_SHARE")
                    enabled: image.status === Picture.Ready
                    onClicked: buttons.Share()
                }

                PictureButtons {
                    id: buttons

                    file: row.picture
                }
            }

            // A long answer of the log in blocks, as in the chat.
            MessageText {
                id: label

                blockName: row.fromUser ? "TextUer" : "TextAi"
                room: row.width * 0.78 - 28
                visible: row.message !== "" || !row.hasPicture
                text: row.message
                color: row.fromUser ? Theme.textOnAccent : Theme.text
            }

            Label {
                id: time

                objectName: "TimeAi"
                visible: !row.fromUser && row.timeText !== ""
                text: row.timeText
                font: Theme.caption
                color: Theme.secondaryText
            }
        }
    }
}
