import QtQuick
import Vela.Controls
import Vela.Ui

UISwitchTextTarget {
    id: root

    property alias font: label.font
    property alias color: label.color
    readonly property alias text: label.text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        width: parent.width
        text: qsTrId(root.term)
    }
}
