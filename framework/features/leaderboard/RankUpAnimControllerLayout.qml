import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// A card that plays the user's climb on a board.
RankUpAnimController {
    id: root

    objectName: "rankUpPanel"
    implicitWidth: 340
    implicitHeight: card.implicitHeight
    rankUpOSA: list
    myScore: own
    myScoreAnimation: own
    scaleInVfx: liftSparks
    scaleOutVfx: landSparks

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
                        objectName: "start"

                        ScriptAction { script: root.NotifyOnScaleIn() }
                        NumberAnimation { target: own; property: "scale"; to: 1.04; duration: Theme.motion; easing.type: Easing.OutCubic }
                    }

                    SequentialAnimation {
                        objectName: "end"

                        ScriptAction { script: root.NotifyOnScaleOut() }
                        NumberAnimation { target: own; property: "scale"; to: 1; duration: Theme.motion; easing.type: Easing.OutCubic }
                        ScriptAction { script: root.NotifyOnEnded() }
                    }
                }

                UIParticleEffectLayout {
                    id: liftSparks

                    objectName: "rankUpLiftSparks"
                    anchors.centerIn: own
                    z: 2
                    tint: Theme.accent
                }

                UIParticleEffectLayout {
                    id: landSparks

                    objectName: "rankUpLandSparks"
                    anchors.centerIn: own
                    z: 2
                    reach: 64
                    tint: Theme.success
                }
            }
        }
    }

    onRankStepped: bump.restart()

    SequentialAnimation {
        id: bump

        NumberAnimation { target: badge; property: "scale"; to: 1.3; duration: 90; easing.type: Easing.OutCubic }
        NumberAnimation { target: badge; property: "scale"; to: 1; duration: 120; easing.type: Easing.OutCubic }
    }
}
