import QtQuick
import Vela.Controls
import Vela.Ui

UITab {
    labelContainer: bar
    cursor: bar.cursor
    scrollDuration: 0.2

    UITabBar {
        id: bar

        width: parent.width
        radius: Theme.cardRadius

        UITabItemLayout {
            objectName: "dayTab"
            text: qsTrId("TXT_GALLERY_TABS_DAY")
            tabContent: day
        }

        UITabItemLayout {
            objectName: "nightTab"
            text: qsTrId("TXT_GALLERY_TABS_NIGHT")
            tabContent: night
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: bar.height

        UITabContent {
            id: day

            objectName: "Day"

            Placeholder {
                anchors.centerIn: parent
                width: parent.width - 32
                iconName: "wb_sunny"
                title: qsTrId("TXT_GALLERY_TABS_DAY")
                message: qsTrId("TXT_GALLERY_TABS_DAY_NOTE")
            }
        }

        UITabContent {
            id: night

            objectName: "Night"

            Placeholder {
                anchors.centerIn: parent
                width: parent.width - 32
                iconName: "brightness_2"
                title: qsTrId("TXT_GALLERY_TABS_NIGHT")
                message: qsTrId("TXT_GALLERY_TABS_NIGHT_NOTE")
            }
        }
    }
}
