import QtQuick
import Vela.Controls

// The look of one reward line: its picture on a tile, with the amount and the name below.
Column {
    id: tile

    // A UIReward or a UIConsumedReward.
    required property var line
    readonly property alias holder: holder

    width: 64
    spacing: 2

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 52
        height: 52
        radius: Theme.controlRadius
        color: Theme.raised

        Image {
            anchors.centerIn: parent
            source: tile.line.icon
            sourceSize: Qt.size(36, 36)
        }

        Item {
            id: holder

            anchors.centerIn: parent
            width: 40
            height: 40
        }
    }

    Label {
        objectName: "amountText"
        width: parent.width
        text: tile.line.amountText
        font: Theme.captionStrong
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        objectName: "nameText"
        width: parent.width
        visible: text !== ""
        text: tile.line.nameText
        font: Theme.caption
        color: Theme.secondaryText
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
