import QtQuick
import Vela.Controls
import Vela.Ui

// Sparks that fly out from the centre and fade, once per Play().
UIParticleEffect {
    id: root

    property color tint: Theme.accent
    property int count: 10
    property real reach: 48
    property real progress: 0

    implicitWidth: 2 * reach
    implicitHeight: 2 * reach
    opacity: progress > 0 && progress < 1 ? 1 - progress * progress : 0

    onPlayed: burst.restart()

    NumberAnimation {
        id: burst

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 600
        easing.type: Easing.OutCubic
    }

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            readonly property real angle: index * 2 * Math.PI / root.count

            x: root.width / 2 + Math.cos(angle) * root.progress * root.reach - width / 2
            y: root.height / 2 + Math.sin(angle) * root.progress * root.reach - height / 2
            width: index % 2 === 0 ? 8 : 6
            height: width
            radius: width / 2
            color: index % 3 === 0 ? Theme.premium : root.tint
        }
    }
}
