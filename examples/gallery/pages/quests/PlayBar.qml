import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery

// The demo game's moves, which earn progress on the quests and achievements.
Card {
    Layout.fillWidth: true
    padding: 12

    ColumnLayout {
        width: parent.width
        spacing: 8

        Label {
            text: qsTrId("TXT_GALLERY_QUESTS_PLAY")
            font: Theme.captionStrong
            color: Theme.secondaryText
        }

        RowLayout {
            spacing: 4

            ActionTile {
                objectName: "sendMessage"
                picture: "qrc:/gallery/images/quests/chat.svg"
                label: qsTrId("TXT_GALLERY_QUESTS_MESSAGE")
                onClicked: QuestsDemo.SendMessage()
            }

            ActionTile {
                objectName: "createPicture"
                picture: "qrc:/gallery/images/quests/picture.svg"
                label: qsTrId("TXT_GALLERY_QUESTS_PICTURE")
                onClicked: QuestsDemo.CreatePicture()
            }

            ActionTile {
                objectName: "finishVoyage"
                picture: "qrc:/gallery/images/quests/compass.svg"
                label: qsTrId("TXT_GALLERY_QUESTS_VOYAGE")
                onClicked: QuestsDemo.FinishVoyage()
            }

            ActionTile {
                objectName: "findStar"
                picture: "qrc:/assets/images/rewards/star.svg"
                label: qsTrId("TXT_GALLERY_QUESTS_STAR")
                onClicked: QuestsDemo.FindStar()
            }
        }
    }
}
