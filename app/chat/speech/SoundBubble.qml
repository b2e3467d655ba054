import QtQuick
import Vela.Chat
import Vela.Controls

// The floating bubble that shows while an answer is read aloud. A tap opens the panel with the
// time left and a stop button; the bubble can be dragged up and down, and keeps to the right edge.
SoundBubbleView {
    id: view

    // What a bubble keeps from the top and the bottom of its area.
    readonly property real edge: bubble.width

    controller: SoundBubbleController {
        id: controller
    }

    Item {
        id: bubble

        objectName: "soundBubble"
        x: view.width - width - Theme.margin
        y: 72
        width: 56
        height: 56
        visible: controller.bubbleShown
        opacity: visible ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.motion
                easing.type: Easing.OutCubic
            }
        }

        Behavior on y {
            enabled: !drag.active

            NumberAnimation {
                duration: 350
                easing.type: Easing.OutCubic
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.accent, 1.25) }
                GradientStop { position: 1; color: Theme.accent }
            }
        }

        Icon {
            anchors.centerIn: parent
            name: "graphic_eq"
            color: Theme.textOnAccent
        }

        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("TXT_SPEECH_BUBBLE")

        TapHandler {
            enabled: controller.enableClick
            onTapped: controller.OnButtonBubbleClicked()
        }

        DragHandler {
            id: drag

            enabled: controller.enableClick && controller.enableDrag
            xAxis.enabled: false
            yAxis.minimum: view.edge
            yAxis.maximum: view.height - view.edge - bubble.height
        }
    }

    Rectangle {
        id: panel

        objectName: "soundPanel"
        x: bubble.x - width - 8
        y: bubble.y + (bubble.height - height) / 2
        width: 208
        height: 56
        radius: Theme.sheetRadius
        color: Theme.surface
        border.color: Theme.outline
        visible: opacity > 0
        opacity: controller.bubbleShown && controller.isShowContainer ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: controller.timeFade * 1000 }
        }

        Label {
            id: time

            objectName: "textTime"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: controller.textTime
            font: Theme.bodyStrong
        }

        ProgressBar {
            objectName: "fillWave"
            anchors.verticalCenter: parent.verticalCenter
            x: time.x + time.width + 12
            width: stop.x - x - 4
            value: controller.fillWave
        }

        IconButton {
            id: stop

            objectName: "btnStop"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            iconName: "stop_circle"
            iconColor: Theme.error
            text: qsTrId("TXT_SPEECH_STOP")
            onClicked: controller.OnClickButtonStop()
        }
    }
}
