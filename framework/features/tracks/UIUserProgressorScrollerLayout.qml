import QtQuick
import Vela.Features

// A track's steps, which jump to the current step.
UIUserProgressorScroller {
    id: root

    implicitHeight: 440

    UserProgressorBody {
        anchors.fill: parent
        track: root
    }
}
