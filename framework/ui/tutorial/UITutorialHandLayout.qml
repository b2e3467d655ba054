import QtQuick
import Vela.Engine
import Vela.Controls
import Vela.Ui

UITutorialHand {
    id: root

    // A few taps each time it points, or comes back into sight, and then it rests: on a display,
    // every frame of a tap is drawn again.
    readonly property bool tapping: touching && Sight.seen

    objectName: "tutorialHand"
    onGestureChanged: {
        press.running = dragging;
        tapping ? tap.restart() : tap.stop();
    }
    onDragEnded: press.restart()
    onTappingChanged: tapping ? tap.restart() : tap.stop()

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
            id: tap

            running: false
            from: 0
            to: 1
            duration: 900
            loops: 4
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
