import QtQuick
import QtQuick.Layouts
import Vela.Controls

// One exhibit of a page, for a ScrollColumn. Its children are laid out as in a ColumnLayout.
Card {
    default property alias exhibits: column.data
    property alias title: caption.title
    property alias note: caption.note

    Layout.fillWidth: true

    content: ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        DemoCaption {
            id: caption
        }
    }
}
