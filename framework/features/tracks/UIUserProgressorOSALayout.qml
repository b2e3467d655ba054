import QtQuick
import Vela.Features

// A track's steps, which glide to the current step.
UIUserProgressorOSA {
    id: root

    implicitHeight: 440

    UserProgressorBody {
        anchors.fill: parent
        track: root
    }
}
