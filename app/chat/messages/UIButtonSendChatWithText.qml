import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A suggested message below the greeting.
Pressable {
    id: control

    objectName: "hintButton"
    color: Theme.accentSoft
    tint: Theme.accentText
    radius: Theme.cardRadius
    horizontalPadding: 14
    verticalPadding: 8

    contentItem: RowLayout {
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: control.text
            Accessible.ignored: true
        }

        Icon {
            name: "arrow_upward"
            size: 18
            color: Theme.accentText
        }
    }
}
