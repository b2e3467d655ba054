import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_LISTS")
    summary: qsTrId("TXT_GALLERY_LISTS_SUMMARY")
    iconName: "view_list"
    section: GalleryPage.Scene

    ListDemo {
        id: demo

        property int views: 0

        container: names

        ScrollColumn {
            anchors.fill: parent

            DemoCard {
                title: qsTrId("TXT_GALLERY_LISTS_COUNT").arg(demo.views)
                note: qsTrId("TXT_GALLERY_LISTS_NOTE")

                RowLayout {
                    Repeater {
                        model: [2, 4, 8]

                        DemoButton {
                            required property int modelData

                            objectName: "show" + modelData
                            text: qsTrId("TXT_GALLERY_LISTS_SHOW").arg(modelData)
                            onClicked: demo.ShowNames(modelData)
                        }
                    }
                }

                ColumnLayout {
                    id: names

                    spacing: 8

                    ViewTemplate {
                        DemoNameView {
                            id: view

                            Layout.fillWidth: true
                            implicitHeight: row.implicitHeight
                            Component.onCompleted: demo.views++

                            RowLayout {
                                id: row

                                width: parent.width
                                spacing: 12

                                DemoBadge {
                                    iconName: "person"
                                }

                                DemoCaption {
                                    title: view.text
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
