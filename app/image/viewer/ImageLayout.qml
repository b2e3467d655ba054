import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Image

// The result viewer. Several pictures are pages to swipe or to step through with the arrows; an
// uploaded picture fades out over the result.
ImageAIDrawerPopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_IMAGE_RESULT")
        spacing: 12

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: width

            ListView {
                id: pages

                objectName: "resultPages"
                anchors.fill: parent
                opacity: root.reveal > 0 ? 1 : 0
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: Theme.motion
                boundsBehavior: Flickable.StopAtBounds
                interactive: root.reveal >= 1 && count > 1
                clip: true
                model: root.pictures
                currentIndex: root.page
                onCurrentIndexChanged: root.page = currentIndex

                delegate: Picture {
                    required property var modelData
                    required property int index

                    objectName: "resultImage" + index
                    width: pages.width
                    height: pages.height
                    radius: Theme.controlRadius
                    fillMode: Picture.Fit
                    image: modelData

                    TapHandler {
                        onDoubleTapped: root.OpenFullScreen()
                    }
                }
            }

            Picture {
                objectName: "ImageOrigin"
                anchors.fill: parent
                visible: root.reveal < 1 && root.hasOrigin
                opacity: 1 - root.reveal
                radius: Theme.controlRadius
                fillMode: Picture.Fit
                image: root.origin
            }

            IconButton {
                // In the corner of the picture itself, which a wide or tall one leaves smaller
                // than its square.
                readonly property rect picture: pages.currentItem && pages.currentItem.status === Picture.Ready
                                                ? pages.currentItem.paintedRect
                                                : Qt.rect(0, 0, parent.width, parent.height)

                objectName: "fullScenesButton"
                x: picture.x + picture.width - width - 8
                y: picture.y + 8
                color: Qt.alpha(Theme.surface, 0.85)
                iconName: "fullscreen"
                text: qsTrId("TXT_IMAGE_FULL_SCREEN")
                onClicked: root.OpenFullScreen()
            }
        }

        RowLayout {
            objectName: "GrChangePage"
            Layout.alignment: Qt.AlignHCenter
            visible: pages.count > 1
            spacing: 8

            IconButton {
                objectName: "buttonLeft"
                visible: root.reveal >= 1
                enabled: root.page > 0
                iconName: "chevron_left"
                text: qsTrId("TXT_IMAGE_PREVIOUS")
                onClicked: root.OnClick(true)
            }

            Label {
                objectName: "pageText"
                text: root.pageText
                font: Theme.bodyStrong
            }

            IconButton {
                objectName: "buttonRight"
                visible: root.reveal >= 1
                enabled: root.page < pages.count - 1
                iconName: "chevron_right"
                text: qsTrId("TXT_IMAGE_NEXT")
                onClicked: root.OnClick(false)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "shareButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                iconName: "share"
                text: qsTrId("TXT_IMAGE_SHARE")
                onClicked: buttons.Share()
            }

            Button {
                objectName: "saveImageButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                iconName: "download"
                text: qsTrId("TXT_IMAGE_SAVE")
                onClicked: buttons.Save()
            }
        }

        Button {
            objectName: "buttonChangeAnother"
            Layout.fillWidth: true
            visible: root.changeVisible
            iconName: "refresh"
            text: qsTrId("TXT_IMAGE_ANOTHER")
            onClicked: root.OnclickChange()
        }

        PictureButtons {
            id: buttons

            sprite: root.current
        }
    }
}
