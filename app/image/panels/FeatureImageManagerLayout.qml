import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Image

// The input panel over the composer: the kind of job, then the category, style, picture and
// strength of the page shown.
FeatureImageManager {
    id: root

    readonly property ImageToImage page: currentPage === 1 ? imageToImage : textToImage
    // The room that the panel may take; in a short window what does not fit scrolls.
    property real availableHeight: Number.POSITIVE_INFINITY

    height: card.height + 8

    Rectangle {
        id: card

        objectName: "featurePanel"
        x: 8
        width: parent.width - 16
        height: Math.min(column.implicitHeight + 24, root.availableHeight - 8)
        radius: Theme.cardRadius
        color: Theme.surface
        border.color: Theme.outline

        InputBlocker {}

        Flickable {
            id: scroller

            anchors.fill: parent
            anchors.margins: 1
            contentHeight: column.implicitHeight + 22
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column

                x: 11
                y: 11
                width: card.width - 24
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Row {
                        Layout.fillWidth: true
                        spacing: 8

                        Chip {
                            objectName: "textToImagePage"
                            text: qsTrId("TXT_IMAGE_T2I")
                            selected: root.currentPage === 0
                            onClicked: root.FocusPage(0)
                        }

                        Chip {
                            objectName: "imageToImagePage"
                            text: qsTrId("TXT_IMAGE_I2I")
                            selected: root.currentPage === 1
                            onClicked: root.FocusPage(1)
                        }
                    }

                    IconButton {
                        objectName: "panelCloseButton"
                        Layout.alignment: Qt.AlignTop
                        iconName: "close"
                        iconColor: Theme.secondaryText
                        text: qsTrId("TXT_CONTROL_CLOSE")
                        onClicked: root.Close()
                    }
                }

                // The picture comes first on the page that uses one, so that a short window shows
                // it and its strength above the fold.
                UploadFrame {
                    Layout.fillWidth: true
                    visible: root.page.usesPicture
                    page: root.imageToImage
                }

                RowLayout {
                    Layout.fillWidth: true
                    visible: root.page.usesPicture
                    spacing: 12

                    Label {
                        text: qsTrId("TXT_IMAGE_STRENGTH")
                        font: Theme.captionStrong
                        color: Theme.secondaryText
                    }

                    StrengthSlider {
                        objectName: "strenght"
                        Layout.fillWidth: true
                        value: root.page.strength
                        onMoved: root.page.OnChangeSlider(value)
                    }

                    Label {
                        objectName: "textStrenght"
                        Layout.minimumWidth: 44
                        text: root.page.strengthText
                        horizontalAlignment: Text.AlignRight
                    }
                }

                Spinner {
                    objectName: "objLoading"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.margins: 12
                    visible: root.page.loading
                }

                Label {
                    Layout.fillWidth: true
                    visible: !root.page.loading && root.page.categories.length === 0
                    text: root.page.emptyText
                    color: Theme.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                }

                Label {
                    visible: root.page.categories.length > 0
                    text: qsTrId("TXT_IMAGE_CATEGORY")
                    font: Theme.captionStrong
                    color: Theme.secondaryText
                }

                ListView {
                    id: categories

                    objectName: "categoryRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 92
                    visible: root.page.categories.length > 0
                    orientation: ListView.Horizontal
                    spacing: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.page.categories

                    delegate: UICategoryImage {
                        required property var modelData

                        tileId: modelData.id
                        label: modelData.label
                        art: root.page.iconRevision >= 0 ? root.page.IconOf(modelData.id) : ""
                        selected: root.page.selectedCategory === modelData.id
                        onClicked: root.page.SelectCategory(modelData.id)
                    }
                }

                // One row that scrolls sideways, like the categories, so that the panel stays
                // low on a narrow phone.
                ListView {
                    objectName: "styleList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.touchTarget
                    visible: root.page.styles.length > 0
                    orientation: ListView.Horizontal
                    spacing: 4
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.page.styles

                    delegate: Chip {
                        required property var modelData

                        objectName: "style_" + modelData.id
                        text: modelData.label
                        selected: root.page.selectedStyle === modelData.id
                        onClicked: root.page.SelectStyle(modelData.id)
                    }
                }

            }
        }
    }
}
