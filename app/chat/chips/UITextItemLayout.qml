import QtQuick
import Vela.Chat
import Vela.Controls

UITextItem {
    id: root

    // Free space at its right, for containers whose spacing would also part the lines.
    property real gap: 0

    implicitWidth: chip.implicitWidth + gap
    implicitHeight: isLockClick ? 44 : chip.implicitHeight

    Chip {
        id: chip

        objectName: "chip " + text
        anchors.fill: parent
        anchors.rightMargin: root.gap
        topInset: (height - 36) / 2
        bottomInset: topInset
        // A locked chip is a label, not a disabled button.
        enabled: !root.isLockClick
        opacity: 1
        text: root.text
        selected: root.selected
        onClicked: root.OnClick()
    }
}
