import QtQuick
import Vela.Controls
import Vela.Screens

// The user's round avatar, with a person's outline while there is no picture.
UIUserAvatar {
    id: root

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.accentSoft
        visible: picture.status !== Picture.Ready

        Icon {
            anchors.centerIn: parent
            name: "person"
            size: Math.round(parent.width * 0.6)
            color: Theme.accentText
        }
    }

    Picture {
        id: picture

        objectName: "avatarPicture"
        anchors.fill: parent
        radius: width / 2
        source: root.source
    }
}
