import QtQuick
import Vela.Controls
import Vela.Screens

// Bursts of sparks, drawn with plain items so that they show everywhere.
Firework {
    id: root

    component Burst: Item {
        id: burst

        property bool isPlay: false
        property color tint: Theme.accent
        property real progress: 0

        width: 120
        height: 120
        opacity: progress > 0 && progress < 1 ? 1 - progress * progress : 0

        onIsPlayChanged: {
            if (isPlay && !spread.running)
                spread.restart();
        }

        NumberAnimation {
            id: spread

            target: burst
            property: "progress"
            from: 0
            to: 1
            duration: 900
            easing.type: Easing.OutCubic
        }

        Repeater {
            model: 12

            Rectangle {
                required property int index

                readonly property real angle: index * Math.PI / 6

                x: burst.width / 2 + Math.cos(angle) * burst.progress * 56 - width / 2
                y: burst.height / 2 + Math.sin(angle) * burst.progress * 56 - height / 2
                width: 8
                height: 8
                radius: 4
                color: index % 3 === 0 ? Theme.premium : burst.tint
            }
        }
    }

    delay: 0.35
    fireAnimators: [first, second, third, fourth]

    Burst {
        id: first

        x: 0
        y: 0
        tint: Theme.accent
    }

    Burst {
        id: second

        x: parent.width - width
        y: 20
        tint: Theme.success
    }

    Burst {
        id: third

        x: 20
        y: parent.height - height
        tint: Theme.premium
    }

    Burst {
        id: fourth

        x: parent.width - width - 20
        y: parent.height - height - 10
        tint: Theme.error
    }
}
