import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// Slides down from the top with each quest that moved on.
QuestProgressDrawer {
    id: root

    objectName: "QuestProgress"
    modal: false
    anchors.fill: parent
    progressor: bar
    reward: rewardNode

    Card {
        objectName: "questProgressCard"
        x: Math.max(Theme.margin, (root.width - width) / 2)
        y: Theme.margin + (height + Theme.margin) * (root.openness - 1)
        width: Math.min(root.width - 2 * Theme.margin, Theme.maxColumnWidth)
        padding: 12
        border.color: Theme.accent

        RowLayout {
            width: parent.width
            spacing: 12

            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                color: Theme.accentSoft

                Icon {
                    anchors.centerIn: parent
                    name: "flag"
                    color: Theme.accentText
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: root.titleText
                    font: Theme.bodyStrong
                    elide: Text.ElideRight
                }

                Label {
                    objectName: "descriptionText"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.descriptionText
                    font: Theme.caption
                    color: Theme.secondaryText
                    elide: Text.ElideRight
                }

                RowLayout {
                    spacing: 8

                    UIProgressBarLayout {
                        id: bar

                        Layout.fillWidth: true
                        textVisible: false
                    }

                    Label {
                        objectName: "progressText"
                        text: root.progressText
                        font: Theme.captionStrong
                    }
                }

                UIProgressRewardLayout {
                    id: rewardNode

                    objectName: "rewardNode"
                    Layout.fillWidth: true
                }
            }

            IconButton {
                iconName: "close"
                text: qsTrId("TXT_CONTROL_CLOSE")
                onClicked: root.Close()
            }
        }
    }
}
