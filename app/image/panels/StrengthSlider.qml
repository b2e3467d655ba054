import QtQuick
import QtQuick.Templates as T
import Vela.Controls

// A slider from 0 to 1 in the theme's colours.
T.Slider {
    id: control

    implicitWidth: 200
    implicitHeight: Theme.touchTarget
    from: 0
    to: 1
    focusPolicy: Qt.TabFocus

    Accessible.name: qsTrId("TXT_IMAGE_STRENGTH")

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4
        radius: 2
        color: Theme.raised

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 22
        height: 22
        radius: 11
        color: Theme.accent
        border.color: Theme.textOnAccent
        border.width: 2

        FocusRing {
            visible: control.visualFocus
        }
    }
}
