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
        anchors.bottomMargin: nativeSlot.height > 0 ? nativeSlot.height + Theme.margin : 0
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

    // The ad is drawn over the screen where its slot stood when it came, so the slot does not
    // scroll with the cards.
    AdsNativeHandlerLayout {
        id: nativeSlot

        objectName: "gamesNativeAd"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        anchors.topMargin: 0
        height: implicitHeight
        isNativeBig: false
        noteShown: false
    }
}
