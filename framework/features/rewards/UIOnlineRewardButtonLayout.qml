import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Engine
import Vela.Features
import Vela.Ui

// The next gift for time online: a round button that glows once it can be opened.
UIOnlineRewardButton {
    id: root

    implicitWidth: 88
    implicitHeight: column.implicitHeight
    countDownTime: countdown
    reward: line

    Column {
        id: column

        width: parent.width
        spacing: 4

        Pressable {
            objectName: "button"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 36
            Accessible.name: qsTrId("TXT_ONLINE_REWARD_NEXT")
            onClicked: root.OnClick()

            Rectangle {
                objectName: "highlightNode"
                anchors.centerIn: parent
                width: 72
                height: 72
                radius: 36
                visible: root.highlighted
                color: "transparent"
                border.color: Theme.premium
                border.width: 3

                SequentialAnimation on opacity {
                    running: root.highlighted && root.Sight.seen
                    loops: Animation.Infinite

                    NumberAnimation { to: 0.4; duration: 600 }
                    NumberAnimation { to: 1; duration: 600 }
                }
            }

            Rectangle {
                anchors.centerIn: parent
                width: 60
                height: 60
                radius: 30
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.accent }
                    GradientStop { position: 1; color: Qt.darker(Theme.accent, 1.3) }
                }

                UIRewardLayout {
                    id: line

                    anchors.centerIn: parent
                    visible: false
                }

                Image {
                    anchors.centerIn: parent
                    source: line.icon
                    sourceSize: Qt.size(34, 34)
                    visible: status === Image.Ready
                }

                Icon {
                    anchors.centerIn: parent
                    visible: line.icon.toString() === ""
                    name: "card_giftcard"
                    color: Theme.textOnAccent
                }
            }
        }

        Label {
            objectName: "readyText"
            width: parent.width
            visible: root.highlighted
            text: qsTrId("TXT_ONLINE_REWARD_READY")
            font: Theme.captionStrong
            color: Theme.premium
            horizontalAlignment: Text.AlignHCenter
        }

        UICountDownTimeLayout {
            id: countdown

            objectName: "countDownTime"
            anchors.horizontalCenter: parent.horizontalCenter
            font: Theme.captionStrong
            color: Theme.secondaryText
        }
    }
}
