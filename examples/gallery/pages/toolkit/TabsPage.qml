import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_TABS")
    summary: qsTrId("TXT_GALLERY_TABS_SUMMARY")
    iconName: "view_carousel"
    section: GalleryPage.Toolkit

    UIPages {
        objectName: "pages"
        labelContainer: bar
        contentContainer: contents
        cursor: bar.cursor
        scrollDuration: 0.25

        Item {
            id: contents

            anchors.fill: parent
            anchors.bottomMargin: bar.height

            UITabContent {
                id: swipe

                objectName: "Swipe"

                Placeholder {
                    anchors.centerIn: parent
                    width: parent.width - 64
                    iconName: "touch_app"
                    title: qsTrId("TXT_GALLERY_TABS_SWIPE")
                    message: qsTrId("TXT_GALLERY_TABS_SWIPE_NOTE")
                }
            }

            UITabContent {
                id: list

                objectName: "List"

                ScrollColumn {
                    objectName: "rows"
                    anchors.fill: parent

                    Repeater {
                        model: 16

                        DemoCard {
                            required property int index

                            title: qsTrId("TXT_GALLERY_ROW").arg(index + 1)
                            note: qsTrId("TXT_GALLERY_TABS_LIST_NOTE")
                        }
                    }
                }
            }

            UITabContent {
                id: plain

                objectName: "Plain"

                PlainTabsDemo {
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                }
            }
        }

        UITabBar {
            id: bar

            anchors.bottom: parent.bottom
            width: parent.width

            UITabItemLayout {
                objectName: "swipeTab"
                text: qsTrId("TXT_GALLERY_TABS_SWIPE")
                iconName: "touch_app"
                tabContent: swipe
            }

            UITabItemLayout {
                objectName: "listTab"
                text: qsTrId("TXT_GALLERY_TABS_LIST")
                iconName: "view_list"
                tabContent: list
            }

            UITabItemLayout {
                objectName: "plainTab"
                text: qsTrId("TXT_GALLERY_TABS_PLAIN")
                iconName: "tab"
                tabContent: plain
            }
        }
    }
}
