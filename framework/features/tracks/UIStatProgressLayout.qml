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

        // The end of the fill, where the user's value lies between two steps.
        Rectangle {
            objectName: "cursor"
            readonly property bool below: root.fillAfter > 0 && root.fillAfter < 1
            readonly property bool above: root.fillBefore > 0 && root.fillBefore < 1

            x: (parent.width - width) / 2
            y: (below ? parent.height / 2 * (1 + root.fillAfter) : parent.height / 2 * root.fillBefore) - height / 2
            visible: below || above
            width: 12
            height: 12
            radius: 6
            color: Theme.premium
            border.color: Theme.surface
            border.width: 2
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
