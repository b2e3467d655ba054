import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

UIQuest {
    id: root

    objectName: "quest" + detailId
    width: parent ? parent.width : implicitWidth
    implicitHeight: card.implicitHeight
    progress: progressView
    rewardsContainer: rewardList
    pointRewardText: pointBadge
    hideClaimButtonWhenInProgress: true

    Card {
        id: card

        anchors.fill: parent
        padding: 12
        color: root.claimable && !root.claimed ? Theme.accentSoft : Theme.surface
        border.color: root.claimable && !root.claimed ? Theme.accent : Theme.outline

        RowLayout {
            width: parent.width
            spacing: 12

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 44
                implicitHeight: 44
                radius: Theme.controlRadius
                color: Theme.raised

                Image {
                    anchors.centerIn: parent
                    visible: status === Image.Ready
                    source: root.icon
                    sourceSize: Qt.size(30, 30)
                    opacity: root.claimed ? Theme.disabledOpacity : 1
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                RowLayout {
                    spacing: 6

                    Label {
                        objectName: "nameText"
                        Layout.fillWidth: true
                        text: root.nameText
                        font: Theme.bodyStrong
                        wrapMode: Text.Wrap
                    }

                    Rectangle {
                        id: pointBadge

                        objectName: "pointRewardText"
                        visible: root.pointText !== ""
                        implicitWidth: pointRow.implicitWidth + 12
                        implicitHeight: 22
                        radius: 11
                        color: Qt.alpha(Theme.premium, 0.16)

                        Row {
                            id: pointRow

                            anchors.centerIn: parent
                            spacing: 2

                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "star"
                                size: 14
                                color: Theme.premium
                            }

                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.pointText
                                font: Theme.captionStrong
                                color: Theme.premium
                            }
                        }
                    }
                }

                Label {
                    objectName: "descriptionText"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.descriptionText
                    font: Theme.caption
                    color: Theme.secondaryText
                    wrapMode: Text.Wrap
                }

                UIProgressLayout {
                    id: progressView

                    objectName: "progress"
                    Layout.fillWidth: true
                    percentVisible: false
                    fillColor: root.claimed ? Theme.success : Theme.accent
                }

                UIRewardDetailLayout {
                    id: rewardList

                    Layout.fillWidth: true
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignVCenter
                spacing: 4

                Button {
                    objectName: "claimButton"
                    visible: root.claimVisible && !root.claimed
                    enabled: root.claimable && !root.claimed
                    horizontalPadding: 14
                    text: qsTrId("TXT_QUEST_CLAIM")
                    onClicked: root.DoClaim()
                }

                Button {
                    objectName: "navigationButton"
                    kind: Button.Secondary
                    visible: root.navigable && !root.claimable
                    enabled: root.navigationEnabled
                    horizontalPadding: 14
                    text: qsTrId("TXT_QUEST_GO")
                    onClicked: root.DoNavigation()
                }

                Icon {
                    objectName: "claimedNode"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.claimed
                    name: "check_circle"
                    color: Theme.success
                    Accessible.name: qsTrId("TXT_QUEST_CLAIMED")
                }

                Label {
                    objectName: "inProgressNode"
                    Layout.alignment: Qt.AlignHCenter
                    visible: !root.claimable && !root.navigable
                    text: qsTrId("TXT_QUEST_IN_PROGRESS")
                    font: Theme.caption
                    color: Theme.secondaryText
                }
            }
        }
    }
}
