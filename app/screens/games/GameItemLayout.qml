import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// One game's card.
GameItem {
    id: root

    implicitHeight: card.implicitHeight

    Pressable {
        id: card

        objectName: "gameCard " + root.name
        anchors.fill: parent
        implicitHeight: row.implicitHeight + 2 * Theme.margin
        color: Theme.surface
        borderColor: Theme.outline
        radius: Theme.cardRadius
        text: root.name
        onClicked: root.OnClick()

        contentItem: Item {}

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            Image {
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                source: root.logo
                sourceSize: Qt.size(128, 128)
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label {
                    objectName: "textName"
                    Layout.fillWidth: true
                    text: root.name
                    font: Theme.heading
                }

                Label {
                    objectName: "textCountplayers"
                    Layout.fillWidth: true
                    text: root.countPlayers
                    color: Theme.secondaryText
                    font: Theme.caption
                }
            }

            Rectangle {
                implicitWidth: price.implicitWidth + 20
                implicitHeight: 28
                radius: 14
                color: Qt.alpha(Theme.premium, 0.16)

                Label {
                    id: price

                    objectName: "textPriceCredit"
                    anchors.centerIn: parent
                    text: root.priceCredit
                    color: Theme.premium
                    font: Theme.captionStrong
                }
            }
        }
    }
}
