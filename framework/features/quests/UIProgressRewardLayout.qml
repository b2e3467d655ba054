import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

UIProgressReward {
    id: root

    implicitHeight: row.implicitHeight
    reward: bundle

    RowLayout {
        id: row

        width: parent.width
        spacing: 8

        UIRewardDetailLayout {
            id: bundle

            Layout.fillWidth: true
            opacity: root.unlocked && !root.claimed ? 1 : 0.7
        }

        Icon {
            objectName: "lockedNode"
            visible: !root.unlocked
            name: "lock"
            color: Theme.secondaryText
            Accessible.name: qsTrId("TXT_REWARD_LOCKED")
        }

        Icon {
            objectName: "claimedNode"
            visible: root.claimed
            name: "check_circle"
            color: Theme.success
            Accessible.name: qsTrId("TXT_REWARD_CLAIMED")
        }

        Button {
            objectName: "claimButton"
            visible: root.canClaim
            horizontalPadding: 14
            text: qsTrId("TXT_REWARD_CLAIM")
            onClicked: root.Claim()
        }
    }
}
