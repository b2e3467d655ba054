import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// The level of a track, the bar to the next level with its inner steps, and the next reward.
UIUserProgressor {
    id: root

    implicitHeight: column.implicitHeight
    progressor: bar
    rewards: nextReward
    autoUpdate: true

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        Label {
            objectName: "targetText"
            text: root.targetText
            font: Theme.title
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: bar.implicitHeight

            UIProgressLayout {
                id: bar

                objectName: "progressor"
                anchors.fill: parent
                percentVisible: false
            }

            Repeater {
                model: root.lines

                Rectangle {
                    required property real modelData

                    x: 48 + (parent.width - 48) * modelData - 1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 2
                    height: 12
                    color: Theme.surface
                }
            }

            Rectangle {
                objectName: "cursor"
                visible: root.hasLines
                x: 48 + (parent.width - 48) * root.cursor - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 5
                color: Theme.premium
            }
        }

        RowLayout {
            spacing: 8

            Label {
                text: qsTrId("TXT_TRACK_NEXT")
                font: Theme.caption
                color: Theme.secondaryText
            }

            UIRewardDetailLayout {
                id: nextReward

                objectName: "nextReward"
                Layout.fillWidth: true
            }
        }
    }
}
