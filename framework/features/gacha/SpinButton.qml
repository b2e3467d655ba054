import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A spin button: what it does above the price that it takes.
Pressable {
    id: control

    property int kind: Button.Primary
    property string label
    default property alias priceView: priceHolder.data

    text: label
    color: kind === Button.Primary ? Theme.accent : Theme.raised
    tint: kind === Button.Primary ? Theme.textOnAccent : Theme.text
    opacity: enabled ? 1 : Theme.disabledOpacity
    padding: 10
    implicitHeight: 64

    contentItem: ColumnLayout {
        spacing: 2

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: control.label
            font: Theme.bodyStrong
            color: control.kind === Button.Primary ? Theme.textOnAccent : Theme.text
            wrapMode: Text.NoWrap
        }

        Rectangle {
            id: priceHolder

            Layout.alignment: Qt.AlignHCenter
            implicitWidth: (children.length > 0 ? children[0].implicitWidth : 0) + 16
            implicitHeight: (children.length > 0 ? children[0].implicitHeight : 0) + 4
            radius: height / 2
            color: Theme.surface

            onChildrenChanged: if (children.length > 0) children[0].anchors.centerIn = priceHolder
        }
    }
}
