import QtQuick
import Vela.Common
import Vela.Controls
import Vela.Image

// The picture of an image-to-image job: a button to choose one, then the picture itself.
UploadImageV2 {
    id: frame

    required property ImageToImage page

    implicitHeight: 104
    Component.onCompleted: page.uploadImage = frame
    onLoadedLocalImage: (path, sprite) => frame.page.PictureLoaded(path, sprite)

    Pressable {
        objectName: "FrameButtonImageDefault"
        anchors.fill: parent
        visible: !frame.page.hasPicture && !frame.loading
        radius: Theme.controlRadius
        borderColor: Theme.outline
        color: Theme.background
        text: qsTrId("TXT_IMAGE_UPLOAD")
        onClicked: frame.OnButtonSelectImageClicked()

        // The button stretches its content item over the frame; the column sits in its middle.
        contentItem: Item {
            Column {
                anchors.centerIn: parent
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
    }

    Spinner {
        objectName: "FrameButtonUploadImage"
        anchors.centerIn: parent
        visible: frame.loading
    }

    Picture {
        objectName: "uploadedImage"
        anchors.centerIn: parent
        width: parent.height
        height: parent.height
        visible: frame.page.hasPicture
        radius: Theme.controlRadius
        fillMode: Picture.Fit
        image: frame.page.picture
    }

    IconButton {
        objectName: "uploadAgainButton"
        anchors.right: parent.right
        anchors.top: parent.top
        visible: frame.page.hasPicture
        iconName: "swap_horiz"
        text: qsTrId("TXT_IMAGE_UPLOAD_AGAIN")
        onClicked: frame.OnButtonSelectImageClicked()
    }
}
