import QtQuick
import Vela.Controls
import Vela.Engine

// The phone-shaped window. When it is wide, the app is a centred column.
Window {
    id: window

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 560
    color: Theme.windowMargin

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(window.width, Theme.maxColumnWidth)
        height: window.height
        color: Theme.background
        clip: width < window.width

        StageHost {
            anchors.fill: parent
        }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: UiEvents.back()
    }
}
