import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens
import Vela.Ui

SubscriptionPopup {
    id: root

    // The plans of each page, as SubscriptionPlan values with their package ids.
    readonly property var plans: [[{ plan: 3, packageId: 7001 }, { plan: 0, packageId: 7002 }],
                                  [{ plan: 1, packageId: 7003 }, { plan: 2, packageId: 7004 }]]

    uiPages: pages

    PopupSheet {
        popup: root
        title: qsTrId("TXT_PREMIUM_PLANS_TITLE")
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_PREMIUM_PLANS_TEXT")
            color: Theme.secondaryText
        }

        UITabBar {
            id: pageBar

            Layout.fillWidth: true
            radius: Theme.controlRadius
            color: Theme.raised

            UITabItemLayout {
                objectName: "weeklyPageTab"
                text: qsTrId("TXT_PREMIUM_PAGE_WEEKLY")
                tabContent: weeklyPage
            }

            UITabItemLayout {
                objectName: "longPageTab"
                text: qsTrId("TXT_PREMIUM_PAGE_LONG")
                tabContent: longPage
            }
        }

        UIPages {
            id: pages

            Layout.fillWidth: true
            // The taller page sets the height, so that neither is cut on a narrow window.
            implicitHeight: Math.max(120, weeklyPage.cardsHeight, longPage.cardsHeight)
            labelContainer: pageBar
            contentContainer: pageArea
            cursor: pageBar.cursor
            scrollDuration: 0.2

            Item {
                id: pageArea

                anchors.fill: parent
                clip: true

                SubscriptionPage {
                    id: weeklyPage

                    popup: root
                    page: 0
                }

                SubscriptionPage {
                    id: longPage

                    popup: root
                    page: 1
                }
            }
        }

        UISubscriptionDescribe {
            id: describe

            Layout.fillWidth: true
            implicitHeight: terms.implicitHeight

            Label {
                id: terms

                width: parent.width
                text: describe.subscriptionText
                font: Theme.caption
                color: Theme.secondaryText
            }
        }
    }
}
