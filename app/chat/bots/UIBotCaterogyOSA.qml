import QtQuick
import Vela.Chat
import Vela.Controls

// The category chips, "All" first.
CatalogueStrip {
    id: chips

    required property RoleBotSelector selector

    implicitHeight: Theme.touchTarget
    spacing: 8
    clip: true
    model: selector.categories.length > 0 ? [{ id: -1, name: qsTrId("TXT_BOTS_ALL") }].concat(selector.categories) : []

    onVisibleChanged: {
        if (visible && selector.currentFocus >= 0)
            positionViewAtIndex(selector.currentFocus + 1, ListView.Beginning);
    }

    delegate: UIRoleBotTileItem {
        currentFocus: chips.selector.currentFocus
        onClicked: chips.selector.currentFocus = modelData.id
    }
}
