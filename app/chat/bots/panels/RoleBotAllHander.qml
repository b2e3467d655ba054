import QtQuick
import Vela.Chat

// Every category with its bots at once, for a page that scrolls as a whole.
Column {
    id: column

    property alias categories: rows.model

    signal picked(RoleBotCard card)

    Repeater {
        id: rows

        UIRoleBotAlltem {
            width: column.width
            onPicked: card => column.picked(card)
        }
    }
}
