import QtQuick
import Vela.Controls

// One choice among a few, side by side. An option's id is its position.
Rectangle {
    id: selector

    required property var options
    required property int current

    signal picked(int option)

    implicitHeight: Theme.touchTarget
    radius: Theme.controlRadius
    color: Theme.raised

    Rectangle {
        x: 4 + selector.current * (width + 8)
        y: 4
        width: selector.width / selector.options.length - 8
        height: selector.height - 8
        radius: Theme.controlRadius - 3
        color: Theme.accent

        Behavior on x {
            NumberAnimation {
                duration: Theme.quickMotion
                easing.type: Easing.OutCubic
            }
        }
    }

    Row {
        Repeater {
            model: selector.options

            Button {
                required property string modelData
                required property int index

                objectName: "option " + text
                width: selector.width / selector.options.length
                kind: Button.Plain
                text: modelData
                textColor: index === selector.current ? Theme.textOnAccent : Theme.text
                onClicked: selector.picked(index)

                Accessible.checked: index === selector.current
            }
        }
    }
}
