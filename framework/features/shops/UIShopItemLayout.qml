import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// A shop tile: the picture, the amount and name, the stock, and the price as its button.
UIShopItem {
    id: root

    objectName: "shopItem" + root.itemId
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    implicitWidth: 108
    implicitHeight: tile.implicitHeight
    templateContainer: holder
    price: priceTag
    alwaysShowValue: false

    Rectangle {
        id: tile

        anchors.fill: parent
        implicitHeight: column.implicitHeight + 24
        radius: Theme.cardRadius
        color: Theme.raised
        opacity: root.outStock ? 0.6 : 1

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: 12
            spacing: 6

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 56
                implicitHeight: 56

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.accentSoft
                }

                Image {
                    objectName: "icon"
                    anchors.centerIn: parent
                    visible: source.toString() !== ""
                    source: root.icon
                    sourceSize: Qt.size(40, 40)
                }

                Item {
                    id: holder

                    anchors.centerIn: parent
                    width: 40
                    height: 40
                }

                Label {
                    objectName: "valueText"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: text !== ""
                    text: root.valueText && "x" + root.valueText
                    font: Theme.captionStrong
                    color: Theme.text
                }
            }

            Label {
                objectName: "nameText"
                Layout.fillWidth: true
                text: root.nameText
                font: Theme.bodyStrong
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Label {
                objectName: "stockText"
                Layout.fillWidth: true
                text: root.outStock ? qsTrId("TXT_SHOP_SOLD_OUT")
                    : root.quantity > 0 ? qsTrId("TXT_SHOP_LEFT").arg(root.quantity)
                    : qsTrId("TXT_SHOP_UNLIMITED")
                font: Theme.caption
                color: root.outStock ? Theme.error : Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
            }

            // Keeps the buttons of a row on one line when a name takes two.
            Item {
                Layout.fillHeight: true
            }

            Pressable {
                objectName: "buyButton"
                Layout.fillWidth: true
                enabled: root.interactable
                color: Theme.surface
                borderColor: Theme.outline
                opacity: enabled ? 1 : Theme.disabledOpacity
                text: root.outStock ? qsTrId("TXT_SHOP_SOLD_OUT") : qsTrId("TXT_SHOP_BUY").arg(root.nameText).arg(priceTag.priceText)
                onClicked: root.Click()

                contentItem: Item {
                    implicitWidth: root.outStock ? soldOut.implicitWidth : priceTag.implicitWidth
                    implicitHeight: priceTag.implicitHeight

                    UIPriceLayout {
                        id: priceTag

                        objectName: "price"
                        anchors.centerIn: parent
                        visible: !root.outStock
                    }

                    Icon {
                        id: soldOut

                        objectName: "outStockNode"
                        anchors.centerIn: parent
                        visible: root.outStock
                        name: "block"
                        size: 20
                        color: Theme.secondaryText
                    }
                }
            }
        }
    }
}
