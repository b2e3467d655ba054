import QtQuick
import Vela.Controls

// A round button that shows only an icon. Its `text` is its accessible name.
Pressable {
    id: control

    required property string iconName
    property color iconColor: Theme.text
    property int iconSize: Theme.iconSize

    radius: height / 2
    tint: iconColor
    padding: 4
    leftInset: 4
    rightInset: 4
    topInset: 4
    bottomInset: 4
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Icon {
        name: control.iconName
        color: control.iconColor
        size: control.iconSize
    }
}
