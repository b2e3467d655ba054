import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Ui

UIQuestPointProgress {
    id: root

    // Where flying points land.
    readonly property alias pointImage: pointIcon

    implicitHeight: column.implicitHeight
    progressor: bar
    rewardContainer: markers

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 4

        RowLayout {
            spacing: 6

            Icon {
                id: pointIcon

                name: "star"
                color: Theme.premium
            }

            Label {
                objectName: "progressText"
                Layout.fillWidth: true
                text: root.progressText
                font: Theme.bodyStrong
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            implicitHeight: 64

            UIProgressBarLayout {
                id: bar

                anchors.left: parent.left
                anchors.right: parent.right
                y: 18
                textVisible: false
                fillColor: Theme.premium
            }

            Item {
                id: markers

                anchors.fill: parent

                ViewTemplate {
                    UIQuestPointRewardLayout {}
                }
            }
        }
    }
}
