import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// The last row: the reward that comes back each time the last level's experience is full.
UIBattlePassFinalReward {
    id: root

    implicitHeight: column.implicitHeight + 24
    reward: bundle

    Rectangle {
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Qt.alpha(Theme.premium, root.highlighted ? 0.22 : 0.1)
        border.color: root.highlighted ? Theme.premium : "transparent"
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 8

            Icon {
                name: "emoji_events"
                color: Theme.premium
            }

            Label {
                Layout.fillWidth: true
                text: qsTrId("TXT_PASS_FINAL")
                font: Theme.heading
            }

            Button {
                objectName: "claimButton"
                visible: root.canClaim
                kind: Button.Premium
                text: qsTrId("TXT_REWARD_CLAIM")
                onClicked: root.Claim()
            }
        }

        UIRewardDetailLayout {
            id: bundle

            Layout.fillWidth: true
        }

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_PASS_FINAL_NOTE")
            font: Theme.caption
            color: Theme.secondaryText
        }
    }
}
