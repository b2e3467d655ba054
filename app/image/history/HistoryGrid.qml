import QtQuick
import Vela.Controls
import Vela.Image

// Square thumbnails, three to a row; a drag up past the end lists the next page.
GridView {
    id: grid

    required property HistoryTab history
    property real dragStart: 0

    cellWidth: Math.floor((width - 2 * Theme.margin) / 3)
    cellHeight: cellWidth
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    bottomMargin: Theme.margin
    reuseItems: true
    clip: true
    boundsBehavior: Flickable.DragOverBounds

    onDragStarted: dragStart = contentY
    onDragEnded: history.OnEndDrag(contentY > dragStart || verticalOvershoot > 0, atYEnd || verticalOvershoot > 0)

    ScrollBar.vertical: ScrollBar {}

    delegate: UIHistoryOSAItem {
        width: grid.cellWidth
        height: grid.cellHeight
        onClicked: grid.history.OpenEntry(entryId)
    }

    Placeholder {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        visible: grid.count === 0
        loading: grid.history.loading
        iconName: "photo_library"
        title: grid.history.loading ? "" : qsTrId("TXT_HISTORY_EMPTY")
        message: grid.history.loading ? "" : qsTrId("TXT_HISTORY_EMPTY_HINT")
    }
}
