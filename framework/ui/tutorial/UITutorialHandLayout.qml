import QtQuick
import Vela.Engine
import Vela.Controls
import Vela.Ui

UITutorialHand {
    id: root

    objectName: "tutorialHand"
    onGestureChanged: press.running = dragging
    onDragEnded: press.restart()

    Rectangle {
        id: ripple

        anchors.centerIn: parent
        width: 48
        height: 48
        radius: 24
        visible: root.touching
        color: Theme.premium
        opacity: 0.6 * (1 - scale)

        NumberAnimation on scale {
            running: root.touching && root.Sight.seen
            from: 0
            to: 1
            duration: 900
            loops: Animation.Infinite
        }
    }

    Image {
        id: glove

        x: -17
        y: -3
        source: "qrc:/assets/images/tutorial_hand.svg"
        sourceSize: Qt.size(48, 56)
        transformOrigin: Item.Top
        scale: root.touching ? 0.9 + 0.1 * ripple.scale : 1
    }

    SequentialAnimation {
        id: press

        PauseAnimation { duration: 300 }
        ScriptAction { script: root.OnDragStart() }
    }
}
