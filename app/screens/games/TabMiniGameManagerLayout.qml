import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// The games tab: a card for each game.
TabMiniGameManager {
    id: root

    gameHandler: handler

    ScrollColumn {
        id: page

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

    // Right after the cards, or at the foot of the page once they fill it. The ad is drawn over
    // the screen where its slot stood when it came, so the slot does not scroll with the cards.
    AdsNativeHandlerLayout {
        id: nativeSlot

        objectName: "gamesNativeAd"
        x: Theme.margin
        y: Math.min(page.contentHeight, root.height - height - Theme.margin)
        width: root.width - 2 * Theme.margin
        height: implicitHeight
        isNativeBig: false
        noteShown: false
    }
}
