import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Monetization
import Vela.Ui

UIIAPPackage {
    id: root

    Layout.fillWidth: true
    implicitHeight: card.implicitHeight
    rewards: rewardList
    promotionTime: countdown
    quantityTerm: "TXT_OFFER_LEFT"

    Card {
        id: card

        anchors.fill: parent
        border.color: root.inPromotion ? Theme.premium : Theme.outline

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                spacing: 12

                Image {
                    Layout.alignment: Qt.AlignTop
                    visible: status === Image.Ready
                    source: root.icon
                    sourceSize: Qt.size(48, 48)
                    opacity: root.outStock ? Theme.disabledOpacity : 1
                }

                ColumnLayout {
                    spacing: 4

                    Label {
                        objectName: "titleText"
                        Layout.fillWidth: true
                        text: root.titleText
                        font: Theme.heading
                    }

                    Label {
                        objectName: "descriptionText"
                        Layout.fillWidth: true
                        visible: text !== "" && !root.inPromotion
                        text: root.descriptionText
                        font: Theme.caption
                        color: Theme.secondaryText
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 4

                        OfferBadge {
                            objectName: "decorNode"
                            text: root.decorText
                            picture: root.decorBackground
                        }

                        OfferBadge {
                            objectName: "saleOffNode"
                            text: root.saleOffText && qsTrId("TXT_OFFER_SALE").arg(root.saleOffText)
                            color: Theme.error
                        }

                        OfferBadge {
                            objectName: "x2Node"
                            text: root.x2 ? qsTrId("TXT_OFFER_X2") : ""
                            color: Theme.success
                        }

                        OfferBadge {
                            objectName: "freeNotifyNode"
                            text: root.freeNotify ? qsTrId("TXT_OFFER_READY") : ""
                            color: Theme.success
                        }
                    }
                }
            }

            RowLayout {
                objectName: "promotionNode"
                visible: root.inPromotion
                spacing: 8

                Image {
                    source: root.promotionIcon
                    sourceSize: Qt.size(20, 20)
                }

                Label {
                    objectName: "promotionDescriptionText"
                    Layout.fillWidth: true
                    text: root.promotionDescriptionText
                    font: Theme.caption
                    color: Theme.premium
                }

                UICountDownTimeLayout {
                    id: countdown

                    objectName: "promotionTime"
                    color: Theme.premium
                }
            }

            RowLayout {
                spacing: 8

                UIRewardDetailLayout {
                    id: rewardList

                    Layout.fillWidth: true
                }

                ColumnLayout {
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignBottom
                    spacing: 4

                    OldPrice {
                        objectName: "oldPriceText"
                        Layout.alignment: Qt.AlignHCenter
                        text: root.oldPriceText
                    }

                    Label {
                        objectName: "quantityText"
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.quantity > 0
                        text: root.quantityText
                        font: Theme.caption
                        color: Theme.secondaryText
                    }

                    Button {
                        objectName: "purchaseButton"
                        Layout.minimumWidth: 104
                        enabled: root.interactable && !root.outStock
                        kind: root.outStock ? Button.Secondary : Button.Primary
                        text: root.outStock ? qsTrId(root.free ? "TXT_OFFER_CLAIMED" : "TXT_OFFER_SOLD_OUT")
                            : root.free ? qsTrId("TXT_OFFER_FREE")
                            : root.priceText || qsTrId("TXT_OFFER_UNAVAILABLE")
                        onClicked: root.Purchase()
                    }
                }
            }
        }
    }
}
