import QtQuick
import Vela.Controls
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_NAVIGATION")
    summary: qsTrId("TXT_GALLERY_NAVIGATION_SUMMARY")
    iconName: "near_me"
    section: GalleryPage.Toolkit

    UIPages {
        labelContainer: bar
        contentContainer: contents
        cursor: bar.cursor
        scrollDuration: 0.25

        Item {
            id: contents

            anchors.fill: parent
            anchors.bottomMargin: bar.height

            UITabContent {
                id: start

                objectName: "Start"

                NavigationStart {
                    anchors.fill: parent
                }
            }

            UITabContent {
                id: list

                objectName: "Rows"

                NavigationRows {
                    anchors.fill: parent
                }
            }
        }

        UITabBar {
            id: bar

            anchors.bottom: parent.bottom
            width: parent.width

            UITabItemLayout {
                text: qsTrId("TXT_GALLERY_NAVIGATION_START")
                iconName: "near_me"
                tabContent: start
            }

            UITabItemLayout {
                id: listTab

                text: qsTrId("TXT_GALLERY_TABS_LIST")
                iconName: "view_list"
                tabContent: list

                NavigationTabItem {
                    navigationPathId: 9201
                    tabItem: listTab
                }
            }
        }
    }
}
