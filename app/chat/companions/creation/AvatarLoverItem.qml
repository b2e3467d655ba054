import QtQuick
import Vela.Chat
import Vela.Controls

// An avatar to choose.
Pressable {
    id: control

    required property var modelData
    required property bool selected

    objectName: "avatar " + modelData.id
    height: width
    radius: width / 2
    text: modelData.name

    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        visible: control.selected
        radius: control.radius
        color: "transparent"
        border.color: Theme.accentText
        border.width: 3
    }

    BotAvatar {
        anchors.centerIn: parent
        bot: control.modelData
        size: control.width - 12
    }
}
