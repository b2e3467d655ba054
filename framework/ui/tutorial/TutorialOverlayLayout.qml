import QtQuick
import Vela.Controls
import Vela.Ui

TutorialOverlay {
    id: root

    container: panels
    lockTouchMask: lock
    skipButton: skip
    hand: pointer
    focusFrame: mask

    UITutorialFocusLayout {
        id: mask

        anchors.fill: parent
        visible: false
    }

    Item {
        id: panels

        anchors.fill: parent
    }

    UITutorialHandLayout {
        id: pointer

        visible: false
    }

    InputBlocker {
        id: lock

        objectName: "lockTouchMask"
        visible: false
    }

    Button {
        id: skip

        objectName: "skipButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        visible: false
        kind: Button.Secondary
        radius: height / 2
        text: qsTrId("TXT_TUTORIAL_SKIP")
        onClicked: root.skipClicked()
    }
}
