import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Image

GalleryPage {
    title: qsTrId("TXT_GALLERY_PICTURE_LISTS")
    summary: qsTrId("TXT_GALLERY_PICTURE_LISTS_SUMMARY")
    iconName: "collections"
    section: GalleryPage.App

    ScrollColumn {
        PictureListsDemo {
            id: demo

            Component.onCompleted: Fill([qsTrId("TXT_GALLERY_PICTURE_LISTS_1"), qsTrId("TXT_GALLERY_PICTURE_LISTS_2"),
                qsTrId("TXT_GALLERY_PICTURE_LISTS_3"), qsTrId("TXT_GALLERY_PICTURE_LISTS_4")])
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_PICTURE_LISTS_ROWS")
            note: qsTrId("TXT_GALLERY_PICTURE_LISTS_ROWS_NOTE")

            ListView {
                id: rows

                objectName: "pictureRows"
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: demo.pictures

                delegate: Pressable {
                    required property var picture
                    required property int index

                    objectName: "pictureRow"
                    width: 120
                    height: 120
                    padding: 0
                    text: qsTrId("TXT_IMAGE_DETAIL")
                    onClicked: demo.pictures.Open(index)

                    contentItem: Picture {
                        radius: Theme.controlRadius
                        image: parent.picture
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_PICTURE_LISTS_CELLS")
            note: qsTrId("TXT_GALLERY_PICTURE_LISTS_CELLS_NOTE")

            Flow {
                id: cellFlow

                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: demo.cells

                    Pressable {
                        required property var picture
                        required property string prompt
                        required property bool shown
                        required property int index

                        objectName: "pictureCell"
                        width: (cellFlow.width - cellFlow.spacing) / 2
                        height: 150
                        visible: shown
                        padding: 0
                        text: prompt
                        onClicked: demo.cells.Open(index)

                        contentItem: ColumnLayout {
                            spacing: 4

                            Picture {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                radius: Theme.controlRadius
                                image: parent.parent.picture
                            }

                            Label {
                                Layout.fillWidth: true
                                text: parent.parent.prompt
                                font: Theme.caption
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            DemoButton {
                objectName: "hideCells"
                text: qsTrId("TXT_GALLERY_PICTURE_LISTS_HIDE")
                onClicked: demo.cells.HideAllItem()
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_PICTURE_LISTS_PROMPTS")
            note: qsTrId("TXT_GALLERY_PICTURE_LISTS_PROMPTS_NOTE")

            Column {
                id: promptColumn

                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: demo.prompts

                    Label {
                        required property string prompt
                        required property string path

                        width: promptColumn.width
                        text: prompt + "\n" + path
                        font: Theme.caption
                        color: Theme.secondaryText
                    }
                }
            }
        }
    }
}
