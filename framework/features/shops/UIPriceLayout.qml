import QtQuick
import Vela.Controls
import Vela.Features

UIPrice {
    id: root

    property alias font: priceLabel.font

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    color: Theme.text
    cantPayColor: Theme.error

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Image {
            objectName: "priceIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.free && status === Image.Ready
            source: root.icon
            sourceSize: Qt.size(18, 18)
        }

        Label {
            id: priceLabel

            objectName: "priceText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.priceText
            font: Theme.bodyStrong
            color: root.free ? Theme.success : root.canPay ? root.color : root.cantPayColor
        }
    }
}
