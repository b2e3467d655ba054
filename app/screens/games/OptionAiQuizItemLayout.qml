import QtQuick
import Vela.Controls
import Vela.Screens

// One answer: plain on a surface, green when it is shown right, red when chosen wrong.
OptionAiQuizItem {
    id: root

    implicitHeight: Math.max(56, label.implicitHeight + 28)

    transform: Rotation {
        origin.x: root.width / 2
        axis { x: 0; y: 1; z: 0 }
        angle: root.turn
    }

    onRemovedChanged: {
        if (removed) {
            shrink.restart();
        } else {
            shrink.stop();
            face.scale = 1;
        }
    }

    Pressable {
        id: face

        objectName: "button"
        anchors.fill: parent
        enabled: root.interactable
        color: [Theme.surface, Theme.success, Theme.error][root.frame]
        borderColor: root.frame === OptionAiQuizItem.Default ? Theme.outline : "transparent"
        radius: Theme.controlRadius
        text: root.text
        onClicked: root.Onclick()

        contentItem: Item {}

        Behavior on color {
            ColorAnimation { duration: 60 }
        }

        Label {
            id: label

            objectName: "optionText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            wrapMode: Text.Wrap
            color: root.frame === OptionAiQuizItem.Default ? Theme.text : Theme.textOnStatus
            font: Theme.bodyStrong
        }
    }

    SequentialAnimation {
        id: shrink

        NumberAnimation { target: face; property: "scale"; to: 1.2; duration: 500; easing.type: Easing.OutQuad }
        NumberAnimation { target: face; property: "scale"; to: 0; duration: 500; easing.type: Easing.InQuad }
    }
}
