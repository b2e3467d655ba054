import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Desktop

TestPurchaseSheet {
    id: root

    PopupSheet {
        popup: root
        title: qsTrId("TXT_TEST_STORE_TITLE")

        RowLayout {
            spacing: 12

            Rectangle {
                implicitWidth: 56
                implicitHeight: 56
                radius: Theme.controlRadius
                color: Theme.accentSoft

                Image {
                    anchors.centerIn: parent
                    source: "qrc:/assets/images/logo.svg"
                    sourceSize: Qt.size(44, 44)
                }
            }

            ColumnLayout {
                spacing: 2

                Label {
                    objectName: "productTitle"
                    Layout.fillWidth: true
                    text: root.title
                    font: Theme.heading
                }

                Label {
                    Layout.fillWidth: true
                    text: root.replaces ? qsTrId("TXT_TEST_STORE_REPLACES").arg(root.replaces)
                                        : qsTrId(root.period ? "TXT_TEST_STORE_SUBSCRIPTION" : "TXT_TEST_STORE_ONE_TIME")
                    font: Theme.caption
                    color: Theme.secondaryText
                }
            }

            ColumnLayout {
                spacing: 2

                Label {
                    objectName: "productPrice"
                    Layout.alignment: Qt.AlignRight
                    text: root.price
                    font: Theme.heading
                }

                Label {
                    Layout.alignment: Qt.AlignRight
                    visible: text !== ""
                    text: root.period
                    font: Theme.caption
                    color: Theme.secondaryText
                }
            }
        }

        Card {
            Layout.fillWidth: true
            padding: 12
            radius: Theme.controlRadius
            color: Theme.background

            RowLayout {
                width: parent.width
                spacing: 12

                Icon {
                    name: "money_off"
                    color: Theme.success
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("TXT_TEST_STORE_NO_CHARGE")
                }
            }
        }

        Button {
            objectName: "buyButton"
            Layout.fillWidth: true
            text: qsTrId(root.replaces ? "TXT_TEST_STORE_CHANGE" : root.period ? "TXT_TEST_STORE_SUBSCRIBE" : "TXT_TEST_STORE_BUY")
            onClicked: root.Choose(TestPurchaseSheet.Bought)
        }

        Button {
            objectName: "declineButton"
            Layout.fillWidth: true
            visible: root.canDecline
            kind: Button.Secondary
            text: qsTrId("TXT_TEST_STORE_DECLINE")
            onClicked: root.Choose(TestPurchaseSheet.Declined)
        }

        Button {
            objectName: "cancelButton"
            Layout.fillWidth: true
            kind: Button.Secondary
            text: qsTrId("TXT_TEST_STORE_CANCEL")
            onClicked: root.Hide()
        }
    }
}
