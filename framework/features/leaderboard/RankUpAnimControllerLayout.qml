import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// A card that plays the user's climb on a board.
RankUpAnimController {
    id: root

    objectName: "rankUpPanel"
    implicitWidth: 340
    implicitHeight: card.implicitHeight
    rankUpOSA: list
    myScore: own

    Card {
        id: card

        anchors.fill: parent

        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Icon {
                    id: badge

                    name: "trending_up"
                    color: Theme.success
                }

                Label {
                    Layout.fillWidth: true
                    text: root.haveRankUp ? qsTrId("TXT_LEADERBOARD_RANK_UP").arg(root.diff)
                                          : qsTrId("TXT_LEADERBOARD_RANK_CHECKING")
                    font: Theme.heading
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: list.implicitHeight

                UILeaderboardRankUpOSALayout {
                    id: list

                    width: parent.width
                }

                UILeaderboardRecordLayout {
                    id: own

                    objectName: "rankUpOwnRow"
                    width: parent.width
                    height: list.rowSize
                    y: root.myScoreY
                    z: 1
                    visible: root.myScoreShown
                    scale: 1

                    SequentialAnimation {
                        id: lift

                        NumberAnimation { target: own; property: "scale"; to: 1.04; duration: Theme.motion; easing.type: Easing.OutCubic }
                    }

                    SequentialAnimation {
                        id: settle

                        NumberAnimation { target: own; property: "scale"; to: 1; duration: Theme.motion; easing.type: Easing.OutCubic }
                        ScriptAction { script: root.NotifyOnEnded() }
                    }
                }
            }
        }
    }

    onAnimationStarted: lift.restart()
    onAnimationEnded: settle.restart()
    onRankStepped: bump.restart()

    SequentialAnimation {
        id: bump

        NumberAnimation { target: badge; property: "scale"; to: 1.3; duration: 90; easing.type: Easing.OutCubic }
        NumberAnimation { target: badge; property: "scale"; to: 1; duration: 120; easing.type: Easing.OutCubic }
    }
}
