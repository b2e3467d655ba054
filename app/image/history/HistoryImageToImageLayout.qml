import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Image

// The uploaded picture and the result, as two pages.
HistoryImageToImagePopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_IMAGE_PICTURE")
        spacing: 12

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Chip {
                objectName: "buttonOrigin"
                text: qsTrId("TXT_IMAGE_ORIGIN")
                selected: root.page === 0
                // The chosen page's chip is shown, not pressed again.
                enabled: !selected
                opacity: 1
                onClicked: root.OnOriginClicked()
            }

            Chip {
                objectName: "buttonAIDraw"
                text: qsTrId("TXT_IMAGE_AI_DRAW")
                selected: root.page === 1
                enabled: !selected
                opacity: 1
                onClicked: root.OnAIDrawClicked()
            }
        }

        ListView {
            id: pages

            objectName: "historyPages"
            Layout.fillWidth: true
            Layout.preferredHeight: width
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: Theme.motion
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // A count, not the pictures: a new model would take the list back to its first page
            // whenever the pictures change, and the page with it.
            model: 2
            currentIndex: root.page
            onCurrentIndexChanged: root.page = currentIndex

            delegate: Picture {
                required property int index

                objectName: "historyPage" + index
                width: pages.width
                height: pages.height
                radius: Theme.controlRadius
                fillMode: Picture.Fit
                image: index === 0 ? root.imageRoot : root.imageAI
            }
        }

        Label {
            Layout.fillWidth: true
            visible: root.prompt !== ""
            text: root.prompt
            color: Theme.secondaryText
            wrapMode: Text.Wrap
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

        PictureButtons {
            id: buttons

            sprite: root.current
        }
    }
}
