import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A column that scrolls when it does not fit. For a short page; a long list is a ListView.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: Theme.margin
    property real topPadding: padding

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + topPadding + padding
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column

        x: view.padding
        y: view.topPadding
        width: view.width - 2 * view.padding
        spacing: 12
    }
}
