import QtQuick
import Vela.Controls
import Vela.Core
import Vela.Features

// The wheel's point track: a bar with a mark for each point reward.
UISpinPointProgress {
    id: root

    implicitWidth: 320
    implicitHeight: 72
    rewardContainer: marks

    ProgressBar {
        objectName: "pointBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        y: 20
        value: root.maxRequired > 0 ? root.value / root.maxRequired : 0
        fillColor: Theme.premium
    }

    Item {
        id: marks

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        height: 48

        ViewTemplate {
            UISpinPointRewardLayout {}
        }
    }
}
