import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls

// Who the user is talking to, after a back button and before whatever is put in it.
Item {
    id: header

    required property var bot
    property string subtitle
    property alias backText: back.text
    default property alias actions: row.data

    signal backClicked

    implicitHeight: 56

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0

        IconButton {
            id: back

            objectName: "backButton"
            iconName: "arrow_back"
            onClicked: header.backClicked()
        }

        BotAvatar {
            bot: header.bot
            size: 40
        }

        Column {
            Layout.fillWidth: true
            Layout.leftMargin: 12

            Label {
                objectName: "partnerName"
                width: parent.width
                text: header.bot.name
                font: Theme.bodyStrong
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Label {
                width: parent.width
                visible: text !== ""
                text: header.subtitle
                font: Theme.caption
                color: Theme.secondaryText
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.outline
    }
}
