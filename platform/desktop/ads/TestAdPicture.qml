import QtQuick
import Vela.Controls

Rectangle {
    radius: Theme.controlRadius
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.lighter(Theme.accent, 1.25)
        }
        GradientStop {
            position: 1
            color: Qt.darker(Theme.accent, 1.6)
        }
    }

    Icon {
        anchors.centerIn: parent
        name: "sailing"
        size: Math.max(1, Math.min(parent.width, parent.height) * 0.6)
        color: Theme.textOnAccent
    }
}
