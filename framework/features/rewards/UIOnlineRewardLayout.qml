import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// One gift of the day, on a tile: its minutes, what it holds, and whether it is open or taken.
UIOnlineReward {
    id: root

    // As many tiles of about 104 as fit in a row of the list, sharing its width.
    readonly property int perRow: parent ? Math.max(2, Math.floor((parent.width + 8) / 112)) : 3

    objectName: "slot" + slotId
    width: parent ? Math.floor((parent.width - 8 * (perRow - 1)) / perRow) : 104
    height: 148
    countDownTime: countdown
    reward: line

    Pressable {
        objectName: "button"
        anchors.fill: parent
        radius: Theme.cardRadius
        enabled: root.canClaim
        Accessible.name: root.minuteText
        onClicked: root.Click()

        Rectangle {
            anchors.fill: parent
            radius: Theme.cardRadius
            color: root.highlighted ? Theme.accentSoft : Theme.surface
            border.color: root.canClaim ? Theme.premium : root.highlighted ? Theme.accent : Theme.outline
            border.width: root.canClaim ? 2 : 1
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4

            Label {
                objectName: "minuteText"
                Layout.fillWidth: true
                text: root.minuteText
                font: Theme.captionStrong
                color: root.highlighted ? Theme.accentText : Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
            }

            UIRewardLayout {
                id: line

                Layout.alignment: Qt.AlignHCenter
                opacity: root.received ? Theme.disabledOpacity : 1
            }

            Item {
                Layout.fillHeight: true
            }

            UICountDownTimeLayout {
                id: countdown

                objectName: "countDownTime"
                Layout.alignment: Qt.AlignHCenter
                // Every tile is given the time left of the current gift, which only its own shows:
                // a hidden countdown stands still, so the others neither end nor open.
                visible: root.counting && root.highlighted
                font: Theme.captionStrong
                color: Theme.secondaryText
            }

            Label {
                objectName: "claimText"
                Layout.fillWidth: true
                visible: root.canClaim
                text: qsTrId("TXT_ONLINE_REWARD_OPEN")
                font: Theme.captionStrong
                color: Theme.premium
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Rectangle {
            objectName: "receivedNode"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            width: 22
            height: 22
            radius: 11
            visible: root.received
            color: Theme.success

            Icon {
                anchors.centerIn: parent
                name: "check"
                size: 16
                color: Theme.textOnStatus
            }
        }
    }
}
