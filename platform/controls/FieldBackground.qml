import QtQuick
import Vela.Controls

Rectangle {
    property bool focused: false
    property bool invalid: false

    radius: Theme.controlRadius
    color: Theme.surface
    border.color: invalid ? Theme.error : focused ? Theme.accentText : Qt.alpha(Theme.secondaryText, 0.35)
}
