import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_LAYOUTS")
    summary: qsTrId("TXT_GALLERY_LAYOUTS_SUMMARY")
    iconName: "dashboard"
    section: GalleryPage.Toolkit

    ScrollColumn {
        DemoCard {
            title: qsTrId("TXT_GALLERY_GRID")
            note: qsTrId("TXT_GALLERY_GRID_NOTE")

            GridLayoutGroupExt {
                Layout.fillWidth: true
                cellSize: Qt.size(64, 44)
                spacing: Qt.size(8, 8)
                childAlignment: Qt.AlignHCenter

                Repeater {
                    model: ["directions_boat", "wb_sunny", "explore", "flag", "map", "star"]

                    DemoBadge {
                        required property string modelData

                        iconName: modelData
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_FITTER")
            note: qsTrId("TXT_GALLERY_FITTER_NOTE")

            RowLayout {
                FixContentSizeFitter {
                    horizontalFit: FixContentSizeFitter.PreferredSize
                    verticalFit: FixContentSizeFitter.PreferredSize

                    Row {
                        spacing: 4

                        Repeater {
                            id: tiles

                            model: 2

                            DemoBadge {
                                iconName: "star"
                            }
                        }
                    }
                }

                IconButton {
                    iconName: tiles.count < 4 ? "add" : "refresh"
                    text: qsTrId("TXT_GALLERY_ADD")
                    onClicked: tiles.model = tiles.count % 4 + 1
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_SCROLL")
            note: qsTrId("TXT_GALLERY_SCROLL_NOTE")

            ScrollRectExt {
                Layout.fillWidth: true
                implicitHeight: strip.height
                contentWidth: strip.width
                vertical: false

                Row {
                    id: strip

                    spacing: 8

                    Repeater {
                        model: ["directions_boat", "flight", "train", "directions_bike", "directions_bus", "tram", "directions_walk"]

                        DemoBadge {
                            required property string modelData

                            width: 80
                            height: 64
                            iconName: modelData
                        }
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_SQUARE")
            note: qsTrId("TXT_GALLERY_SQUARE_NOTE")

            DemoStage {
                id: canvas

                implicitHeight: 120

                KeepSquareRatio {
                    height: parent.height
                    canvas: canvas

                    Picture {
                        anchors.fill: parent
                        source: "qrc:/assets/images/logo.svg"
                    }
                }
            }
        }
    }
}
