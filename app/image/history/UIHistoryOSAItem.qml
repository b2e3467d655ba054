import QtQuick
import Vela.Controls

// One thumbnail: the centred square of the picture, decoded at the size shown.
Pressable {
    id: cell

    required property int entryId
    required property string prompt
    required property url picture
    required property bool loading
    required property bool failed

    objectName: "historyCell"
    padding: 3
    text: prompt

    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            radius: Theme.controlRadius
            color: Theme.raised
        }

        Picture {
            id: image

            objectName: "historyThumbnail"
            anchors.fill: parent
            radius: Theme.controlRadius
            source: cell.picture
        }

        Spinner {
            objectName: "lazyLoading"
            anchors.centerIn: parent
            visible: cell.loading || (image.status === Picture.Loading)
            size: 24
        }

        Icon {
            anchors.centerIn: parent
            visible: cell.failed || image.status === Picture.Failed
            name: "broken_image"
            color: Theme.secondaryText
        }
    }
}
