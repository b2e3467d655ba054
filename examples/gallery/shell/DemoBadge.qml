import QtQuick
import Vela.Controls

// An icon on a tinted tile.
Rectangle {
    property alias iconName: icon.name

    implicitWidth: 44
    implicitHeight: 44
    radius: Theme.controlRadius
    color: Theme.accentSoft

    Icon {
        id: icon

        anchors.centerIn: parent
        color: Theme.accentText
    }
}
