import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Legacy

// The leaderboard test tab: a score to raise and buttons that do nothing yet.
SocialLeaderboardTab {
    id: root

    // Only shown; choosing a period does nothing.
    property int period: 0

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        Label {
            objectName: "scoreText"
            text: qsTrId("TXT_LEGACY_SCORE").arg(root.score)
            font: Theme.heading
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "addScoreButton"
                Layout.fillWidth: true
                text: qsTrId("TXT_LEGACY_ADD_SCORE")
                onClicked: root.AddScore()
            }

            Button {
                objectName: "submitButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                text: qsTrId("TXT_LEGACY_SUBMIT")
                onClicked: root.Submit()
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: [qsTrId("TXT_LEGACY_BOARD_DAY"), qsTrId("TXT_LEGACY_BOARD_WEEK"),
                    qsTrId("TXT_LEGACY_BOARD_ALL")]

                Chip {
                    required property string modelData
                    required property int index

                    objectName: "radioButton" + index
                    text: modelData
                    selected: root.period === index
                    onClicked: {
                        root.period = index;
                        root.OnRadioChanged(index);
                    }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 8
            rowSpacing: 8

            Button {
                objectName: "centerLeaderboardButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: Button.Secondary
                text: qsTrId("TXT_LEGACY_BOARD_CENTER")
                onClicked: root.CenterLeaderboard()
            }

            Button {
                objectName: "topLeaderboardButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: Button.Secondary
                text: qsTrId("TXT_LEGACY_BOARD_TOP")
                onClicked: root.TopLeaderboard()
            }

            Button {
                objectName: "leaderboardUIButton"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                kind: Button.Secondary
                text: qsTrId("TXT_LEGACY_BOARD_UI")
                onClicked: root.ShowLeaderboardUI()
            }
        }
    }
}
