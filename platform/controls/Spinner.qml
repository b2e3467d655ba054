import QtQuick
import Vela.Engine
import Vela.Controls

// Turns for as long as it is in sight.
Item {
    id: spinner

    property int size: 32
    property color color: Theme.accentText

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("TXT_CONTROL_LOADING")

    Item {
        anchors.centerIn: parent
        width: spinner.size
        height: spinner.size

        Repeater {
            model: 8

            Rectangle {
                required property int index
                readonly property real reach: (spinner.size - width) / 2

                x: reach * (1 + Math.cos(index * Math.PI / 4))
                y: reach * (1 + Math.sin(index * Math.PI / 4))
                width: spinner.size / 5
                height: width
                radius: width / 2
                color: spinner.color
                opacity: (index + 1) / 8
            }
        }

        NumberAnimation on rotation {
            running: spinner.Sight.seen
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
