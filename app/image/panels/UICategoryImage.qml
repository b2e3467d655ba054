import QtQuick
import Vela.Controls

// A category tile: its icon, or a default one until the icon has arrived, and its name.
Pressable {
    id: tile

    required property string tileId
    required property string label
    required property url art
    property bool selected: false

    objectName: "category_" + tileId
    width: 76
    height: 92
    radius: Theme.controlRadius
    color: selected ? Theme.accentSoft : "transparent"
    borderColor: selected ? Theme.accent : "transparent"
    text: label

    contentItem: Column {
        spacing: 4

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56

            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Theme.raised
                visible: art.status !== Picture.Ready
            }

            Icon {
                anchors.centerIn: parent
                visible: art.status !== Picture.Ready
                name: "palette"
                color: Theme.secondaryText
            }

            Picture {
                id: art

                anchors.fill: parent
                radius: 12
                source: tile.art
            }
        }

        Label {
            width: parent.width
            text: tile.label
            font: Theme.caption
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
