import QtQuick
import Vela.Controls

// A bot's round picture; the app's own for a bot that has none.
Item {
    id: avatar

    // Anything with an `icon` address, an `image`, or both.
    required property var bot
    property int size: 32

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: own

        anchors.fill: parent
        radius: avatar.size / 2
        source: avatar.bot.icon ?? ""

        Binding on image {
            when: avatar.bot.image !== undefined
            value: avatar.bot.image
        }
    }

    Picture {
        objectName: "defaultIcon"
        anchors.fill: parent
        visible: own.status === Picture.Empty || own.status === Picture.Failed
        radius: avatar.size / 2
        source: Theme.dark ? "qrc:/assets/images/chat/assistant_dark.svg" : "qrc:/assets/images/chat/assistant_light.svg"
    }
}
