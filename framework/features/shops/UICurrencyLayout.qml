import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// A balance pill, as in a game's header.
UICurrency {
    id: root

    readonly property alias iconItem: currencyIcon

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 36
    growCountdown: countdown
    Accessible.role: Accessible.StaticText
    Accessible.name: root.valueText

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surface
        border.color: Theme.outline
    }

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Image {
            id: currencyIcon

            objectName: "currencyIcon"
            source: root.icon
            sourceSize: Qt.size(22, 22)
        }

        Label {
            objectName: "valueText"
            text: root.valueText
            font: Theme.captionStrong
        }

        UICountDownTimeLayout {
            id: countdown

            objectName: "growCountdown"
            color: Theme.secondaryText
            font: Theme.caption
        }
    }
}
