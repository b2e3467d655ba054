import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls

// One companion of the list.
Pressable {
    id: control

    required property var companion

    objectName: "companion " + text
    padding: 12
    radius: Theme.cardRadius
    color: Theme.surface
    borderColor: Theme.outline
    text: companion.name

    contentItem: RowLayout {
        spacing: 14

        BotAvatar {
            bot: control.companion
            size: 64
        }

        ColumnLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: control.text
                font: Theme.heading
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Label {
                Layout.fillWidth: true
                text: control.companion.description
                font: Theme.caption
                color: Theme.secondaryText
            }
        }

        Icon {
            name: "chevron_right"
            color: Theme.secondaryText
        }
    }
}
