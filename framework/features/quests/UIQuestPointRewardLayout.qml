import QtQuick
import Vela.Engine
import Vela.Controls
import Vela.Features

// A threshold on the point bar: a chest that opens once the points reach it.
UIQuestPointReward {
    id: root

    objectName: "pointReward" + pointText
    x: parent ? parent.width * share - width / 2 : 0
    width: 44
    height: 60

    Pressable {
        objectName: "button"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: 44
        radius: 22
        enabled: root.unlocked && root.canClaim
        Accessible.name: qsTrId("TXT_QUEST_POINT_REWARD").arg(root.pointText)
        onClicked: {
            root.OnClick();
            root.ClaimReward();
        }

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: root.unlocked && root.canClaim ? Theme.premium
                 : root.unlocked ? Qt.alpha(Theme.success, 0.2) : Theme.raised
            border.color: Theme.surface
            border.width: 2

            Icon {
                anchors.centerIn: parent
                name: !root.unlocked ? "lock" : root.canClaim ? "redeem" : "check"
                color: root.unlocked && root.canClaim ? Theme.textOnStatus
                     : root.unlocked ? Theme.success : Theme.secondaryText
            }

            SequentialAnimation on scale {
                running: root.unlocked && root.canClaim && root.Sight.seen
                loops: Animation.Infinite
                onRunningChanged: if (!running) parent.scale = 1

                NumberAnimation { to: 1.1; duration: 400; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1; duration: 400; easing.type: Easing.InQuad }
            }
        }
    }

    Label {
        objectName: "pointText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: root.pointText
        font: Theme.captionStrong
        color: root.unlocked ? Theme.text : Theme.secondaryText
    }
}
