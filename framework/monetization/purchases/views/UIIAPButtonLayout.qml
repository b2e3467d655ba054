import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Monetization

UIIAPButton {
    id: root

    Layout.fillWidth: true
    implicitHeight: button.implicitHeight

    Pressable {
        id: button

        objectName: "purchaseButton"
        anchors.fill: parent
        enabled: root.interactable
        opacity: enabled ? 1 : Theme.disabledOpacity
        padding: 12
        borderColor: Theme.outline
        text: root.titleText || qsTrId("TXT_OFFER_UNAVAILABLE")
        onClicked: root.Purchase()

        contentItem: RowLayout {
            spacing: 8

            ColumnLayout {
                spacing: 2

                Label {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: button.text
                    font: Theme.bodyStrong
                }

                Label {
                    objectName: "descriptionText"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.descriptionText
                    font: Theme.caption
                    color: Theme.secondaryText
                }
            }

            OldPrice {
                objectName: "promotionPriceText"
                text: root.promotionPriceText
            }

            Label {
                objectName: "priceText"
                text: root.priceText
                font: Theme.heading
                color: Theme.accentText
            }
        }
    }
}
