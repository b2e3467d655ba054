import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Ui

// The quests of a group under a heading with the time until it renews, with its point bar when
// it has one.
UIQuestGroup {
    id: root

    property string title
    property string note
    property bool showPoints: false

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    questContainer: rows
    refeshTimeText: countdown
    pointProgress: showPoints ? points : null
    pointImage: showPoints ? points.pointImage : null

    onPointFlown: (from, to, delay) => flyer.createObject(root, { from: from, to: to, delay: delay })

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        RowLayout {
            Layout.topMargin: 8
            visible: root.title !== "" || countdown.visible
            spacing: 6

            Label {
                text: root.title
                font: Theme.title
            }

            UINotifyLayout {
                objectName: "notify" + root.groupId
                Layout.alignment: Qt.AlignTop
                notify: UINotify.QuestGroup
                questGroupId: root.groupId
            }

            Item {
                Layout.fillWidth: true
            }

            Icon {
                visible: countdown.visible
                name: "schedule"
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

        Label {
            Layout.fillWidth: true
            Layout.topMargin: -8
            visible: text !== ""
            text: root.note
            font: Theme.caption
            color: Theme.secondaryText
            wrapMode: Text.Wrap
        }

        Card {
            Layout.fillWidth: true
            visible: root.showPoints
            padding: 12

            UIQuestPointProgressLayout {
                id: points

                objectName: "pointProgress"
                width: parent.width
            }
        }

        Column {
            id: rows

            Layout.fillWidth: true
            spacing: 8

            ViewTemplate {
                UIQuestLayout {}
            }
        }

        Label {
            Layout.fillWidth: true
            visible: !root.active
            text: qsTrId("TXT_QUEST_GROUP_LOCKED")
            font: Theme.body
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    SoundyPlayer {
        id: pointSfx

        soundyData.soundName: "Coin"
        singleChannel: true
    }

    Component {
        id: flyer

        Icon {
            id: flying

            required property point from
            required property point to
            required property real delay

            x: from.x - width / 2
            y: from.y - height / 2
            name: "star"
            size: 16
            color: Theme.premium
            opacity: 0

            SequentialAnimation {
                running: true

                PauseAnimation { duration: flying.delay * 1000 }
                PropertyAction { target: flying; property: "opacity"; value: 1 }
                ParallelAnimation {
                    NumberAnimation { target: flying; property: "x"; to: flying.to.x - flying.width / 2; duration: 600; easing.type: Easing.InOutQuad }
                    NumberAnimation { target: flying; property: "y"; to: flying.to.y - flying.height / 2; duration: 600; easing.type: Easing.InOutQuad }
                }
                ScriptAction {
                    script: {
                        pointSfx.Play();
                        flying.destroy();
                    }
                }
            }
        }
    }
}
