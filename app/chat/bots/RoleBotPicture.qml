import QtQuick
import Vela.Chat
import Vela.Controls

// A role bot's picture, or an icon for as long as there is none.
Rectangle {
    id: frame

    required property RoleBotCard card
    property int size: 56

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: picture.status === Picture.Ready ? "transparent" : Theme.accentSoft

    Icon {
        objectName: "iconLoading"
        anchors.centerIn: parent
        visible: picture.status !== Picture.Ready
        name: "face"
        color: Theme.accentText
    }

    Picture {
        id: picture

        anchors.fill: parent
        radius: frame.radius
        image: frame.card.avatar
        opacity: status === Picture.Ready ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.quickMotion }
        }
    }
}
