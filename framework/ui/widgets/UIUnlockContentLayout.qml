import QtQuick
import Vela.Controls
import Vela.Ui

UIUnlockContent {
    id: root

    implicitWidth: 88
    implicitHeight: nameText.y + nameText.implicitHeight
    prefabContainer: picture

    Rectangle {
        id: tile

        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: Theme.cardRadius
        color: Theme.raised

        Picture {
            id: picture

            objectName: "icon"
            anchors.fill: parent
            anchors.margins: 8
            source: root.icon
            fillMode: Picture.Fit
        }
    }

    Label {
        id: nameText

        objectName: "nameText"
        y: tile.height + 4
        width: parent.width
        text: qsTrId(root.displayName)
        font: Theme.caption
        horizontalAlignment: Text.AlignHCenter
    }
}
