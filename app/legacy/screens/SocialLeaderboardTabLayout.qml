import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Legacy

// The leaderboard test tab: a score to raise and buttons that do nothing yet.
SocialLeaderboardTab {
    id: root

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
    }
}
