import QtQuick
import Vela.Controls
import Vela.Features

// A mark on the point track, placed along it by its position.
UISpinPointReward {
    id: root

    x: position * (parent ? parent.width : 0) - width / 2
    width: 48
    height: 48

    Pressable {
        id: button

        objectName: "pointReward" + root.pointText
        anchors.fill: parent
        radius: width / 2
        enabled: root.unlocked && root.canClaimed
        color: root.unlocked && root.canClaimed ? Theme.premium : Theme.raised
        text: qsTrId("TXT_GACHA_POINT_REWARD").arg(root.pointText)
        onClicked: root.Claim()

        Icon {
            anchors.centerIn: parent
            name: !root.unlocked ? "lock" : root.canClaimed ? "redeem" : "check"
            size: 22
            color: root.unlocked && root.canClaimed ? Theme.textOnStatus
                 : root.unlocked ? Theme.success : Theme.secondaryText
        }
    }

    Label {
        anchors.top: parent.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.pointText
        font: Theme.captionStrong
        color: Theme.secondaryText
    }
}
