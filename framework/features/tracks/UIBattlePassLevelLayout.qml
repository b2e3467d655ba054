import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// A row of the pass: the level's badge, its free reward and its premium reward.
UIBattlePassLevel {
    id: root

    implicitHeight: row.implicitHeight + 16
    reward: freeNode
    premiumReward: premiumNode

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: root.lastestUnlocked ? Theme.accentSoft : "transparent"
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        Rectangle {
            objectName: "levelBadge"
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: root.unlocked ? Theme.accent : Theme.raised

            Label {
                objectName: "levelText"
                anchors.centerIn: parent
                text: root.levelText
                font: Theme.bodyStrong
                color: root.unlocked ? Theme.textOnAccent : Theme.secondaryText
            }
        }

        UIBaseRewardNodeLayout {
            id: freeNode

            objectName: "freeReward"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: premiumNode.implicitHeight + 8
            radius: Theme.controlRadius
            color: Qt.alpha(Theme.premium, 0.12)

            UIBaseRewardNodeLayout {
                id: premiumNode

                objectName: "premiumReward"
                anchors.fill: parent
                anchors.margins: 4
            }
        }
    }
}
