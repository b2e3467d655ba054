import QtQuick
import Vela.Chat
import Vela.Controls

// The floating bubble that shows while an answer is read aloud. A tap opens the panel with the
// time left and a stop button; after a short hold the bubble can be dragged, and it keeps to the
// right edge.
SoundBubbleView {
    id: view

    name: "SoundBubble"
    modal: false
    shownAtStart: true

    controller: SoundBubbleController {
        id: controller
    }

    onWidthChanged: bubble.MoveRight()
    onHeightChanged: bubble.MoveRight()

    ButtonSoundBubble {
        id: bubble

        objectName: "soundBubble"
        x: place.x - Theme.margin
        y: place.y
        width: 56
        height: 56
        controller: controller
        visible: controller.bubbleShown
        opacity: visible ? 1 : 0
        onClicked: controller.OnButtonBubbleClicked()

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.motion
                easing.type: Easing.OutCubic
            }
        }

        Behavior on x {
            enabled: !bubble.dragging

            NumberAnimation {
                duration: bubble.timeMoveRight * 1000
                easing.type: Easing.OutCubic
            }
        }

        Behavior on y {
            enabled: !bubble.dragging

            NumberAnimation {
                duration: bubble.timeMoveRight * 1000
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

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => bubble.OnPointerDown(mapToItem(view, mouse.x, mouse.y))
            onPositionChanged: mouse => bubble.OnDrag(mapToItem(view, mouse.x, mouse.y))
            onReleased: mouse => bubble.OnPointerUp(mapToItem(view, mouse.x, mouse.y))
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
