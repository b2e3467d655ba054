import QtQuick
import Vela.Engine
import Vela.Controls

// Three dots that rise in turn while an answer is awaited.
Item {
    id: dots

    property real phase: 0

    implicitWidth: 34
    implicitHeight: 20

    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("TXT_CHAT_GENERATING")

    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property real lift: Math.max(0, Math.sin(dots.phase - index * 0.8))

            x: index * 13
            y: 8 - 4 * lift
            width: 8
            height: 8
            radius: 4
            color: Theme.accentText
            opacity: 0.45 + 0.55 * lift
        }
    }

    NumberAnimation on phase {
        running: dots.Sight.seen
        from: 0
        to: 2 * Math.PI
        duration: 1100
        loops: Animation.Infinite
    }
}
