import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// A plan card: its name, what it gives, its price, and a mark while it is the user's plan.
UIIAPPackageSubInfo {
    id: root

    required property int plan
    property bool current: false

    objectName: "plan" + plan
    implicitHeight: card.implicitHeight
    hideWhenUnavailable: false

    Card {
        id: card

        anchors.fill: parent
        border.color: root.current ? Theme.premium : Theme.outline
        border.width: root.current ? 2 : 1

        RowLayout {
            width: parent.width
            spacing: 12

            Icon {
                Layout.alignment: Qt.AlignTop
                name: root.plan === 2 ? "diamond" : root.plan === 3 ? "bolt" : "workspace_premium"
                color: Theme.premium
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: root.titleText
                    font: Theme.heading
                }

                Label {
                    Layout.fillWidth: true
                    text: root.descriptionText
                    font: Theme.caption
                    color: Theme.secondaryText
                }

                Label {
                    objectName: "currentMark"
                    visible: root.current
                    text: qsTrId("TXT_PREMIUM_CURRENT_PLAN")
                    font: Theme.captionStrong
                    color: Theme.premium
                }
            }

            Button {
                objectName: "purchaseButton"
                Layout.alignment: Qt.AlignVCenter
                Layout.minimumWidth: 96
                enabled: root.interactable && !root.current
                kind: Button.Premium
                text: root.listPrice || qsTrId("TXT_OFFER_UNAVAILABLE")
                Accessible.name: root.titleText + " " + text
                onClicked: root.Purchase()
            }
        }
    }
}
