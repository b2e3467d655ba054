import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// The games tab: a card for each game.
TabMiniGameManager {
    id: root

    gameHandler: handler

    ScrollColumn {
        anchors.fill: parent
        padding: Theme.margin
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_GAMES_TITLE")
            font: Theme.title
        }

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_GAMES_SUMMARY")
            color: Theme.secondaryText
        }

        MiniGameHandler {
            id: handler

            Layout.fillWidth: true
            implicitHeight: cards.implicitHeight
            container: cards
            gameItem: GameItemLayout {
                width: cards.width
            }

            Column {
                id: cards

                width: parent.width
                spacing: 12
            }
        }
    }
}
