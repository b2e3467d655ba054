import QtQuick
import Vela.Controls
import Vela.Gallery
import Vela.Ui

BaseToast {
    objectName: "DemoToast"
    container: lines
    maxContent: 4

    toastContent: UIToastContent {
        id: line

        width: bubble.width
        height: bubble.height

        completeAnimation: SequentialAnimation {
            NumberAnimation { target: line; property: "opacity"; from: 0; to: 1; duration: Theme.quickMotion }
            PauseAnimation { duration: 3000 }
            NumberAnimation { target: line; property: "opacity"; to: 0; duration: Theme.motion }
        }

        DemoBubble {
            id: bubble

            text: qsTrId("TXT_GALLERY_TOAST_NOTE")
        }
    }

    Column {
        id: lines

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 112
        spacing: 8
    }
}
