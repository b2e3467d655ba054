import QtQuick
import Vela.Chat
import Vela.Controls

// A category's name above the strip of its bots.
Column {
    id: section

    required property var modelData

    signal picked(RoleBotCard card)

    CatalogueTitle {
        text: section.modelData.name
    }

    CatalogueStrip {
        width: parent.width
        height: 168
        model: section.modelData.bots

        delegate: UIRoleBotDetailItem {
            width: 156
            onClicked: section.picked(modelData)
        }
    }
}
