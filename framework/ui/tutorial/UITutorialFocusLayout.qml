import QtQuick
import Vela.Controls
import Vela.Ui

UITutorialFocus {
    id: root

    objectName: "tutorialFocus"
    padding: Qt.size(12, 12)
    clip: true

    // A border that reaches past the screen leaves a rounded hole, without a shader.
    Rectangle {
        readonly property real reach: Math.max(root.width, root.height)

        x: root.frame.x - reach
        y: root.frame.y - reach
        width: root.frame.width + 2 * reach
        height: root.frame.height + 2 * reach
        visible: root.showMaskedFocus
        radius: reach + Theme.cardRadius
        color: "transparent"
        border.color: Theme.scrim
        border.width: reach
    }

    Rectangle {
        x: root.frame.x
        y: root.frame.y
        width: root.frame.width
        height: root.frame.height
        radius: Theme.cardRadius
        color: "transparent"
        border.color: Theme.accentText
        border.width: 2
    }

    InputBlocker {
        onPressed: mouse => {
            const hole = root.frame;
            const inHole = mouse.x >= hole.left && mouse.x <= hole.right && mouse.y >= hole.top && mouse.y <= hole.bottom;
            mouse.accepted = root.zooming || !inHole;
        }
    }
}
