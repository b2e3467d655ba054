import QtQuick
import Vela.Screens

MainLogoAnimatorController {
    id: root

    // Takes a property of the picture to `peak` and back to `rest`.
    component Clip: SequentialAnimation {
        id: clip

        required property Item item
        required property string name
        required property real peak
        required property real rest

        NumberAnimation {
            target: clip.item
            property: clip.name
            to: clip.peak
            duration: 220
            easing.type: Easing.OutCubic
        }

        NumberAnimation {
            target: clip.item
            property: clip.name
            to: clip.rest
            duration: 380
            easing.type: Easing.OutBack
        }
    }

    implicitWidth: 112
    implicitHeight: 112
    onTriggered: clip => {
        pulse.stop();
        sway.stop();
        picture.scale = 1;
        picture.rotation = 0;
        if (clip === "Prepare")
            AnimationDone();
        else
            (clip === "Idle1" ? sway : pulse).start();
    }

    Image {
        id: picture

        anchors.fill: parent
        source: "qrc:/assets/images/logo.svg"
        sourceSize: Qt.size(root.implicitWidth, root.implicitHeight)

        TapHandler {
            onTapped: root.OnTouched()
        }
    }

    Clip {
        id: pulse

        item: picture
        name: "scale"
        peak: 1.08
        rest: 1
        onFinished: root.AnimationDone()
    }

    Clip {
        id: sway

        item: picture
        name: "rotation"
        peak: -8
        rest: 0
        onFinished: root.AnimationDone()
    }
}
