import QtQuick
import Vela.Chat
import Vela.Controls

// A bot of the trending strip, with its rank.
Pressable {
    id: control

    required property RoleBotCard modelData
    required property int index

    objectName: "trending " + text
    width: 80
    height: 120
    padding: 2
    text: modelData.title

    contentItem: Column {
        spacing: 6

        Rectangle {
            width: 76
            height: 76
            radius: 38
            color: "transparent"
            border.color: control.index < 3 ? Theme.accentText : Theme.outline
            border.width: 2

            RoleBotPicture {
                anchors.centerIn: parent
                card: control.modelData
                size: 66
            }

            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 26
                height: 26
                radius: 13
                color: control.index < 3 ? Theme.accent : Theme.raised
                border.color: Theme.background
                border.width: 2

                Label {
                    anchors.centerIn: parent
                    text: control.index + 1
                    font: Theme.captionStrong
                    color: control.index < 3 ? Theme.textOnAccent : Theme.text
                }
            }
        }

        Label {
            width: parent.width
            text: control.text
            font: Theme.caption
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
