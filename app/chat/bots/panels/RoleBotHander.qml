import QtQuick
import Vela.Chat

// A chip for every category, on as many lines as they take.
Flow {
    id: flow

    property alias categories: chips.model
    property int currentFocus: -1

    spacing: 8

    Repeater {
        id: chips

        UIRoleBotTileItem {
            currentFocus: flow.currentFocus
            onClicked: flow.currentFocus = modelData.id
        }
    }
}
