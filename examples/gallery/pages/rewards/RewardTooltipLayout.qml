import QtQuick
import Vela.Gallery

RewardTooltip {
    id: root

    container: bubble
    offset: Qt.point(0, 32)
    opacity: openness

    // The press goes on to whatever is below.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            mouse.accepted = false;
            root.Hide();
        }
    }

    DemoBubble {
        id: bubble

        text: root.text
    }
}
