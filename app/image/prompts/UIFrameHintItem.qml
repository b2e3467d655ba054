import QtQuick
import Vela.Controls

// One hint: its first words, or all of it while it is held down.
Pressable {
    id: item

    required property string hint
    required property string shortText

    signal chosen(string text)

    objectName: "hintItem"
    implicitHeight: Math.max(40, label.implicitHeight + 16)
    color: Theme.raised
    radius: Theme.controlRadius
    leftPadding: 12
    rightPadding: 12
    enabled: hint !== ""
    text: hint
    onClicked: item.chosen(item.hint)

    contentItem: Item {
        Label {
            id: label

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: item.hint !== ""
            text: item.pressed ? item.hint : item.shortText
            font: Theme.body
            wrapMode: Text.Wrap
        }

        Spinner {
            objectName: "Loading"
            anchors.verticalCenter: parent.verticalCenter
            visible: item.hint === ""
            size: 20
        }
    }
}
