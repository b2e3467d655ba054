import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// How a row of a board looks: the rank, the player and the score. The first three ranks get a
// medal.
Rectangle {
    id: body

    required property UILeaderboardRecord record

    implicitHeight: 56
    radius: Theme.controlRadius
    color: record.mine ? Theme.accentSoft : Theme.background
    border.width: record.mine ? 1 : 0
    border.color: Theme.accent

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 16
        spacing: 12

        Item {
            Layout.preferredWidth: 36
            Layout.fillHeight: true

            Icon {
                anchors.centerIn: parent
                visible: body.record.rank >= 1 && body.record.rank <= 3
                name: "military_tech"
                size: 30
                color: [Theme.premium, Theme.secondaryText, Theme.accentText][Math.max(0, body.record.rank - 1)] ?? Theme.text
            }

            Label {
                objectName: "rankText"
                anchors.centerIn: parent
                visible: body.record.rank < 1 || body.record.rank > 3
                text: body.record.rankText
                font: Theme.bodyStrong
                color: Theme.secondaryText
                wrapMode: Text.NoWrap
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                objectName: "nameText"
                Layout.fillWidth: true
                // A player without a name is still somebody.
                text: body.record.nameText.length > 0 ? body.record.nameText
                    : body.record.mine ? qsTrId("TXT_LEADERBOARD_YOU") : qsTrId("TXT_LEADERBOARD_NO_NAME")
                font: Theme.bodyStrong
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }

            Label {
                Layout.fillWidth: true
                visible: body.record.mine && body.record.nameText.length > 0
                text: qsTrId("TXT_LEADERBOARD_YOU")
                font: Theme.caption
                color: Theme.accentText
            }
        }

        Label {
            objectName: "scoreText"
            text: body.record.scoreText
            font: Theme.bodyStrong
            color: Theme.premium
            wrapMode: Text.NoWrap
        }
    }
}
