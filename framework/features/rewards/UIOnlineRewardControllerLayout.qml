import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Ui

// The day's gifts in a grid, with the time until new ones are drawn.
UIOnlineRewardController {
    id: root

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    refreshTime: countdown
    container: grid

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        RowLayout {
            spacing: 8

            Label {
                objectName: "claimedCount"
                Layout.fillWidth: true
                text: qsTrId("TXT_ONLINE_REWARD_CLAIMED").arg(root.claimedCount).arg(root.slotCount)
                font: Theme.captionStrong
                color: Theme.secondaryText
            }

            Icon {
                name: "autorenew"
                size: 18
                color: Theme.secondaryText
            }

            UICountDownTimeLayout {
                id: countdown

                objectName: "refreshTime"
                font: Theme.captionStrong
                color: Theme.secondaryText
            }
        }

        Flow {
            id: grid

            Layout.fillWidth: true
            spacing: 8

            ViewTemplate {
                UIOnlineRewardLayout {}
            }
        }

        Label {
            Layout.fillWidth: true
            visible: root.slotCount === 0
            text: qsTrId("TXT_ONLINE_REWARD_NONE")
            font: Theme.body
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
