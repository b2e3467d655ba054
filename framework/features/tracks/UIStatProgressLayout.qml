import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// A step of a track: its piece of the line with the node, then its name, requirement and rewards.
UIStatProgress {
    id: root

    implicitHeight: Math.max(96, content.implicitHeight + 16)
    unlockContents: unlocks
    reward: freeNode
    premiumReward: premiumNode

    Item {
        id: line

        width: 40
        height: parent.height

        Rectangle {
            x: (parent.width - width) / 2
            width: 4
            height: parent.height / 2
            visible: !root.first
            color: Theme.raised

            Rectangle {
                width: parent.width
                height: parent.height * root.fillBefore
                color: Theme.accent
            }
        }

        Rectangle {
            x: (parent.width - width) / 2
            y: parent.height / 2
            width: 4
            height: parent.height / 2
            visible: !root.last
            color: Theme.raised

            Rectangle {
                width: parent.width
                height: parent.height * root.fillAfter
                color: Theme.accent
            }
        }

        Rectangle {
            objectName: "stepNode"
            anchors.centerIn: parent
            width: 32
            height: 32
            radius: 16
            color: root.reached ? Theme.accent : Theme.surface
            border.color: root.reached ? Theme.accent : Theme.outline
            border.width: 2

            Label {
                objectName: "requireValueText"
                anchors.centerIn: parent
                text: root.requireValueText
                font: Theme.captionStrong
                color: root.reached ? Theme.textOnAccent : Theme.secondaryText
            }
        }
    }

    ColumnLayout {
        id: content

        anchors.left: line.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Label {
            objectName: "stepName"
            Layout.fillWidth: true
            text: root.nameText
            font: Theme.bodyStrong
            color: root.reached ? Theme.text : Theme.secondaryText
        }

        UIUnlockContentsLayout {
            id: unlocks

            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 8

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
}
