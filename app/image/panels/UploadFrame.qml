import QtQuick
import Vela.Controls
import Vela.Image

// The picture of an image-to-image job: a button to choose one, then the picture itself.
Item {
    id: frame

    required property ImageToImage page

    signal chooseRequested

    implicitHeight: 120

    Pressable {
        objectName: "FrameButtonImageDefault"
        anchors.fill: parent
        visible: frame.page.picture.width === 0
        radius: Theme.controlRadius
        borderColor: Theme.outline
        color: Theme.background
        text: qsTrId("TXT_IMAGE_UPLOAD")
        onClicked: frame.chooseRequested()

        contentItem: Column {
            spacing: 6

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "add_photo_alternate"
                color: Theme.accentText
                size: 32
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("TXT_IMAGE_UPLOAD")
                color: Theme.accentText
                font: Theme.bodyStrong
            }
        }
    }

    Picture {
        objectName: "uploadedImage"
        anchors.centerIn: parent
        width: parent.height
        height: parent.height
        visible: frame.page.picture.width > 0
        radius: Theme.controlRadius
        fillMode: Picture.Fit
        image: frame.page.picture
    }

    IconButton {
        anchors.right: parent.right
        anchors.top: parent.top
        visible: frame.page.picture.width > 0
        iconName: "swap_horiz"
        text: qsTrId("TXT_IMAGE_UPLOAD_AGAIN")
        onClicked: frame.chooseRequested()
    }
}
