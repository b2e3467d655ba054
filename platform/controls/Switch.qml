import QtQuick
import Vela.Controls

// Shows `on`, and leaves changing it to whoever handles clicked(). Its `text` is its accessible name.
Pressable {
    id: control

    property bool on: false

    implicitWidth: 52
    radius: height / 2
    topInset: 9
    bottomInset: 9
    color: on ? Theme.accent : Theme.raised
    borderColor: on ? "transparent" : Theme.secondaryText
    opacity: enabled ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: control.on ? control.width - width - 4 : 4
        width: 22
        height: 22
        radius: 11
        color: control.on ? Theme.textOnAccent : Theme.secondaryText

        Behavior on x {
            NumberAnimation { duration: Theme.quickMotion; easing.type: Easing.OutCubic }
        }
    }
}
