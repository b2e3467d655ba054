import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

UIAchievement {
    id: root

    objectName: "achievement" + detailId
    width: parent ? parent.width : implicitWidth
    implicitHeight: card.implicitHeight
    progress: progressView
    rewardContainer: rewardList

    Card {
        id: card

        anchors.fill: parent
        padding: 12
        border.color: root.claimable ? Theme.premium : Theme.outline

        RowLayout {
            width: parent.width
            spacing: 12

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 48
                implicitHeight: 48
                radius: 24
                color: root.claimedText !== "" ? Qt.alpha(Theme.success, 0.18) : Qt.alpha(Theme.premium, 0.18)

                Image {
                    anchors.centerIn: parent
                    visible: status === Image.Ready
                    source: root.icon
                    sourceSize: Qt.size(30, 30)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                Label {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: root.titleText
                    font: Theme.bodyStrong
                    wrapMode: Text.Wrap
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
                    fillColor: Theme.premium
                }

                UIRewardDetailLayout {
                    id: rewardList

                    Layout.fillWidth: true
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignVCenter

                Button {
                    objectName: "claimButton"
                    visible: root.claimedText === ""
                    enabled: root.claimable
                    kind: Button.Premium
                    horizontalPadding: 14
                    text: qsTrId("TXT_QUEST_CLAIM")
                    onClicked: root.Claim()
                }

                Label {
                    objectName: "claimedText"
                    visible: text !== ""
                    text: root.claimedText
                    font: Theme.captionStrong
                    color: Theme.success
                }
            }
        }
    }
}
