import QtQuick
import QtQuick.Layouts
import Vela.Controls

// One bubble of the first-generation chat: the user's on the right, answers on the left, with a
// picture when there is one.
Item {
    id: bubble

    required property int side
    required property string text
    required property var picture
    required property bool hasPicture
    readonly property bool fromUser: side === 0

    implicitHeight: card.height + 8

    Rectangle {
        id: card

        x: bubble.fromUser ? bubble.width - width - Theme.margin : Theme.margin
        width: Math.min(column.implicitWidth + 28, bubble.width * 0.8)
        height: column.implicitHeight + 20
        radius: Theme.sheetRadius
        color: bubble.fromUser ? Theme.accent : Theme.surface
        border.color: bubble.fromUser ? "transparent" : Theme.outline

        ColumnLayout {
            id: column

            x: 14
            y: 10
            width: card.width - 28
            spacing: 8

            Picture {
                objectName: "bubblePicture"
                visible: bubble.hasPicture
                Layout.preferredWidth: Math.min(220, bubble.width * 0.6)
                Layout.preferredHeight: Layout.preferredWidth
                radius: Theme.controlRadius
                image: bubble.picture
            }

            Label {
                objectName: "bubbleText"
                Layout.fillWidth: true
                visible: text !== ""
                Layout.maximumWidth: bubble.width * 0.8 - 28
                text: bubble.text
                color: bubble.fromUser ? Theme.textOnAccent : Theme.text
                wrapMode: Text.Wrap
            }
        }
    }
}
