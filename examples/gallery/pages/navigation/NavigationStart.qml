import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Gallery
import Vela.Ui

ScrollColumn {
    id: root

    property int rings: 0
    property int echoes: 0

    DemoCard {
        title: qsTrId("TXT_GALLERY_NAVIGATION_ROW")
        note: qsTrId("TXT_GALLERY_NAVIGATION_ROW_NOTE")

        UINavigationTriggerLayout {
            objectName: "goToRow"
            Layout.fillWidth: true
            text: qsTrId("TXT_GALLERY_NAVIGATION_ROW_GO")
            navigationId: 9211
        }
    }

    DemoCard {
        title: qsTrId("TXT_GALLERY_NAVIGATION_BELL")
        note: qsTrId("TXT_GALLERY_NAVIGATION_BELL_NOTE")

        UINavigationTriggerLayout {
            objectName: "goToBell"
            Layout.fillWidth: true
            text: qsTrId("TXT_GALLERY_NAVIGATION_BELL_GO")
            navigationId: 9212
        }

        DemoButton {
            id: bell

            objectName: "bell"
            iconName: "notifications"
            text: qsTrId("TXT_GALLERY_NAVIGATION_BELL_COUNT").arg(root.rings).arg(root.echoes)
            gameEvents: ["BellRang"]
            onClicked: root.rings++

            NavigationButtonListener {
                navigationPathId: 9203
                button: bell
            }

            NavigationButton {
                navigationPathId: 9204
                button: bell
            }

            NavigationListener {
                navigationPathId: 9205
                onFocusRequested: root.echoes++
            }
        }

        DemoButton {
            objectName: "raiseBellEvent"
            iconName: "campaign"
            text: qsTrId("TXT_GALLERY_NAVIGATION_BELL_EVENT")
            onClicked: bellEvent.Trigger()

            GameEventTrigger {
                id: bellEvent

                gameEvent: "BellRang"
            }
        }
    }
}
