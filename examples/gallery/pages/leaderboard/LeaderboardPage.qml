import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_LEADERBOARD")
    summary: qsTrId("TXT_GALLERY_LEADERBOARD_SUMMARY")
    iconName: "leaderboard"
    section: GalleryPage.Features

    id: page

    readonly property string board: "gallery_points"

    LeaderboardDemo {
        id: demo

        leaderboardId: page.board
        rankUp: rankUpPanel
        myRow: ownRow
        tab: panel

        ScrollColumn {
            anchors.fill: parent

            DemoCard {
                title: qsTrId("TXT_GALLERY_LEADERBOARD_PANEL")
                note: qsTrId("TXT_GALLERY_LEADERBOARD_PANEL_NOTE")

                LeaderboardTab {
                    id: panel

                    Layout.fillWidth: true
                    implicitHeight: tabColumn.implicitHeight
                    topLeaderboard: topList
                    centerLeaderboard: centreList
                    myLeaderboard: ownRow
                    periodTypeButton: period
                    timeTypeButton: form

                    ColumnLayout {
                        id: tabColumn

                        width: parent.width
                        spacing: 12

                        Flow {
                            Layout.fillWidth: true
                            spacing: 8

                            UIRadioButtonLayout {
                                id: period

                                objectName: "periodButton"
                                defaultValue: 1
                                nodes: [{ name: "TXT_LEADERBOARD_DAILY", value: 1 },
                                        { name: "TXT_LEADERBOARD_WEEKLY", value: 2 },
                                        { name: "TXT_LEADERBOARD_ALL_TIME", value: 3 }]
                            }

                            UIRadioButtonLayout {
                                id: form

                                objectName: "formButton"
                                defaultValue: 0
                                nodes: [{ name: "TXT_LEADERBOARD_CURRENT", value: 0 },
                                        { name: "TXT_LEADERBOARD_LAST", value: 1 }]
                            }
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8

                            Button {
                                objectName: "topButton"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                kind: topList.visible ? Button.Primary : Button.Secondary
                                text: qsTrId("TXT_LEADERBOARD_TOP")
                                onClicked: panel.ShowTopLeaderboard()
                            }

                            Button {
                                objectName: "centerButton"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                kind: centreList.visible ? Button.Primary : Button.Secondary
                                text: qsTrId("TXT_LEADERBOARD_AROUND_ME")
                                onClicked: panel.ShowCenterLeaderboard()
                            }
                        }

                        UIMyLeaderboardRecordLayout {
                            id: ownRow

                            Layout.fillWidth: true
                            leaderboardId: page.board
                            timeSpan: 1
                        }

                        UITopLeaderboardOSALayout {
                            id: topList

                            Layout.fillWidth: true
                            Layout.preferredHeight: 360
                            leaderboardId: page.board
                            timeSpan: 1
                        }

                        UICenterLeaderboardLayout {
                            id: centreList

                            Layout.fillWidth: true
                            leaderboardId: page.board
                            timeSpan: 1
                            maxRow: 7
                        }

                        Flow {
                            Layout.fillWidth: true
                            spacing: 12

                            Label {
                                objectName: "scoreText"
                                height: 48
                                verticalAlignment: Text.AlignVCenter
                                text: qsTrId("TXT_GALLERY_LEADERBOARD_SCORE").arg(panel.scoreText)
                                font: Theme.bodyStrong
                            }

                            DemoButton {
                                objectName: "addScoreButton"
                                text: qsTrId("TXT_GALLERY_LEADERBOARD_ADD")
                                onClicked: panel.AddScore()
                            }
                        }
                    }
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_LEADERBOARD_RANK_UP")
                note: qsTrId("TXT_GALLERY_LEADERBOARD_RANK_UP_NOTE")

                DemoButton {
                    objectName: "submitButton"
                    text: qsTrId("TXT_GALLERY_LEADERBOARD_SUBMIT")
                    enabled: !demo.submitting
                    onClicked: demo.SubmitScore(150)
                }

                RankUpAnimControllerLayout {
                    id: rankUpPanel

                    Layout.fillWidth: true
                    startSfx: SoundyPlayer { soundyData.soundName: "Click" }
                    rankStepSfx: SoundyPlayer { soundyData.soundName: "Coin" }
                    scrollEndSfx: SoundyPlayer { soundyData.soundName: "Reward" }
                    endSfx: SoundyPlayer { soundyData.soundName: "Reward" }
                    leaderboardId: page.board
                    timeSpan: 1
                }

                Label {
                    objectName: "rankUpResult"
                    Layout.fillWidth: true
                    visible: demo.checked && !demo.climbed
                    text: qsTrId("TXT_GALLERY_LEADERBOARD_NO_CLIMB")
                    color: Theme.secondaryText
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_LEADERBOARD_RANGE")
                note: qsTrId("TXT_GALLERY_LEADERBOARD_RANGE_NOTE")

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    DemoButton {
                        objectName: "lowRange"
                        text: qsTrId("TXT_GALLERY_LEADERBOARD_RANGE_LOW")
                        onClicked: rangeList.setScoreRange("0", "20000")
                    }

                    DemoButton {
                        objectName: "highRange"
                        text: qsTrId("TXT_GALLERY_LEADERBOARD_RANGE_HIGH")
                        onClicked: rangeList.setScoreRange("40000", "50000")
                    }
                }

                UIRangeLeaderboardOSALayout {
                    id: rangeList

                    Layout.fillWidth: true
                    Layout.preferredHeight: 320
                    leaderboardId: page.board
                    Component.onCompleted: setScoreRange("0", "20000")
                }
            }
        }
    }
}
