import QtQuick
import Vela.Gallery
import Vela.Ui

BaseTooltip {
    id: root

    objectName: "DemoTooltip"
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

        text: qsTrId("TXT_GALLERY_TOOLTIP_TEXT")
    }
}
