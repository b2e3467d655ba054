import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_SCREENS")
    summary: qsTrId("TXT_GALLERY_SCREENS_SUMMARY")
    iconName: "layers"
    section: GalleryPage.Toolkit

    ScreensDemo {
        id: demo

        ScrollColumn {
            anchors.fill: parent

            DemoCard {
                title: qsTrId("TXT_GALLERY_POPUPS")
                note: qsTrId("TXT_GALLERY_POPUPS_NOTE")

                RowLayout {
                    DemoButton {
                        objectName: "showQueue"
                        text: qsTrId("TXT_GALLERY_POPUPS_QUEUE")
                        onClicked: demo.ShowQueuedPopups()
                    }

                    DemoButton {
                        objectName: "showSheet"
                        text: qsTrId("TXT_GALLERY_POPUPS_SHEET")
                        onClicked: demo.ShowSheet()
                    }
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_NOTICES")
                note: qsTrId("TXT_GALLERY_NOTICES_NOTE")

                RowLayout {
                    DemoButton {
                        objectName: "openDrawer"
                        text: qsTrId("TXT_GALLERY_DRAWER")
                        onClicked: demo.OpenDrawer()
                    }

                    DemoButton {
                        objectName: "showToast"
                        text: qsTrId("TXT_GALLERY_TOAST")
                        onClicked: demo.ShowToast()
                    }
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_TOOLTIPS")
                note: qsTrId("TXT_GALLERY_TOOLTIPS_NOTE")

                RowLayout {
                    Repeater {
                        model: [qsTrId("TXT_GALLERY_LEFT"), qsTrId("TXT_GALLERY_MIDDLE"), qsTrId("TXT_GALLERY_RIGHT")]

                        DemoButton {
                            id: target

                            required property int index
                            required property string modelData

                            objectName: "showTooltip" + index
                            text: modelData
                            onClicked: demo.ShowTooltip(target)
                        }
                    }
                }
            }
        }

        DemoDrawer {
            anchors.fill: parent
        }
    }
}
