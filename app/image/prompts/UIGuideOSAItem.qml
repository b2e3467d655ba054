import QtQuick
import Vela.Controls

// One example: its picture, cut square and decoded at the size shown, and its prompt.
Pressable {
    id: cell

    required property int entryId
    required property string prompt
    required property url picture

    objectName: "guideCell"
    padding: 4
    text: prompt

    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            radius: Theme.cardRadius
            color: Theme.raised
        }

        Picture {
            id: image

            anchors.fill: parent
            radius: Theme.cardRadius
            source: cell.picture
        }

        Spinner {
            objectName: "lazyLoading"
            anchors.centerIn: parent
            visible: image.status !== Picture.Ready && image.status !== Picture.Failed
            size: 24
        }

        Icon {
            anchors.centerIn: parent
            visible: image.status === Picture.Failed
            name: "broken_image"
            color: Theme.secondaryText
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: caption.height + 12
            visible: image.status === Picture.Ready
            radius: Theme.cardRadius
            color: Qt.alpha(Theme.surface, 0.85)

            Label {
                id: caption

                x: 8
                y: 6
                width: parent.width - 16
                text: cell.prompt
                font: Theme.caption
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
