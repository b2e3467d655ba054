import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls

UITextItem {
    id: root

    // Free space at its right, for containers whose spacing would also part the lines.
    property real gap: 0
    // Set by a row too narrow for its chips: their padding then gives way before their texts do.
    property bool crowded: false
    readonly property real textWidth: Math.ceil(wholeText.advanceWidth) + 1

    implicitWidth: textWidth + 28 + gap
    implicitHeight: isLockClick ? 44 : chip.implicitHeight
    Layout.minimumWidth: textWidth + 8 + gap

    TextMetrics {
        id: wholeText

        font: chip.font
        text: root.text
    }

    Chip {
        id: chip

        objectName: "chip " + text
        anchors.fill: parent
        anchors.rightMargin: root.gap
        topInset: (height - 36) / 2
        bottomInset: topInset
        horizontalPadding: root.crowded ? 4 : 14
        // A locked chip is a label, not a disabled button.
        enabled: !root.isLockClick
        opacity: 1
        text: root.text
        selected: root.selected
        onClicked: root.OnClick()
    }
}
