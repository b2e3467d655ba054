import QtQuick
import Vela.Chat
import Vela.Controls

// The bots of the chosen category.
GridView {
    id: grid

    required property RoleBotSelector selector

    objectName: "contentSpecific"
    model: selector.categories.find(category => category.id === selector.currentFocus)?.bots ?? []
    cellWidth: Math.floor((width - leftMargin - rightMargin) / 2)
    cellHeight: 180
    leftMargin: Theme.margin - 6
    rightMargin: Theme.margin - 6
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    clip: true

    ScrollBar.vertical: ScrollBar {}

    delegate: UIRoleBotDetailItem {
        width: grid.cellWidth
        height: grid.cellHeight
        leftInset: 6
        rightInset: 6
        topInset: 6
        bottomInset: 6
        padding: 18
        onClicked: grid.selector.Pick(modelData)
    }
}
