import QtQuick
import Vela.Controls

// A short mark on an offer. Without a text it takes no room.
Rectangle {
    property alias text: label.text
    property alias picture: backdrop.source

    visible: text !== ""
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 20
    radius: height / 2
    color: Theme.premium

    Image {
        id: backdrop

        anchors.fill: parent
        sourceSize: Qt.size(width, height)
    }

    Label {
        id: label

        anchors.centerIn: parent
        font: Theme.captionStrong
        color: Theme.textOnStatus
    }
}
