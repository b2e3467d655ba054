import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Ui

// A shop as a card: its name, the time to its next rotation, and a grid of items.
UIShop {
    id: root

    // Two on a narrow phone, where three tiles would break their names.
    property int columns: width < 340 ? 2 : 3

    Layout.fillWidth: true
    implicitHeight: card.implicitHeight
    container: grid
    refreshTime: countdown

    Card {
        id: card

        anchors.fill: parent

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                spacing: 8

                Label {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: root.title
                    font: Theme.heading
                }

                // A free gift waits in this shop.
                UINotifyLayout {
                    objectName: "giftDot"
                    notify: UINotify.Shop
                    shopId: root.shopId
                }

                Icon {
                    visible: root.rotating
                    name: "schedule"
                    size: 18
                    color: Theme.secondaryText
                }

                UICountDownTimeLayout {
                    id: countdown

                    objectName: "refreshTime"
                    visible: root.rotating
                    color: Theme.secondaryText
                    font: Theme.captionStrong
                }
            }

            GridLayout {
                id: grid

                Layout.fillWidth: true
                visible: !root.empty
                columns: root.columns
                columnSpacing: 8
                rowSpacing: 8

                ViewTemplate {
                    UIShopItemLayout {}
                }
            }

            Label {
                objectName: "emptyText"
                Layout.fillWidth: true
                visible: root.empty
                text: qsTrId("TXT_SHOP_EMPTY")
                font: Theme.body
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
