import QtQuick
import QtQuick.Layouts
import Vela.Controls

// One thing to do in the demo game: a round picture with its name below.
Pressable {
    id: tile

    required property string picture
    required property string label

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 8
    Accessible.name: label

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 6

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: 52
            radius: 26
            color: Theme.raised

            Image {
                anchors.centerIn: parent
                source: tile.picture
                sourceSize: Qt.size(30, 30)
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.label
            font: Theme.captionStrong
        }
    }
}
