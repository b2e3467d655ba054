import QtQuick
import Vela.Controls

// A rounded surface. Put one layout in it, and it takes that layout's height.
Rectangle {
    id: card

    default property alias content: body.data
    property real padding: Theme.margin

    implicitHeight: (body.children.length > 0 ? body.children[0].implicitHeight : 0) + 2 * padding
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.outline

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: card.padding
    }
}
