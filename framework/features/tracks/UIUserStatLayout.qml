import QtQuick
import Vela.Controls
import Vela.Features

UIUserStat {
    id: root

    property alias font: label.font
    property alias color: label.color

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        objectName: "statText"
        text: root.text
        font: Theme.bodyStrong
        wrapMode: Text.NoWrap
    }
}
