import QtQuick
import Vela.Chat
import Vela.Controls

// A bot's card: its picture, its name and the start of its greeting.
Pressable {
    id: control

    required property RoleBotCard modelData

    objectName: "card " + text
    height: 168
    padding: 12
    radius: Theme.cardRadius
    color: Theme.surface
    borderColor: Theme.outline
    text: modelData.title

    contentItem: Column {
        spacing: 4

        RoleBotPicture {
            card: control.modelData
        }

        Label {
            width: parent.width
            topPadding: 6
            text: control.text
            font: Theme.bodyStrong
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            text: control.modelData.help
            font: Theme.caption
            color: Theme.secondaryText
            lineHeight: 1.1
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
