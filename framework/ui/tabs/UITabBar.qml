import QtQuick
import QtQuick.Layouts
import Vela.Controls

// The look of a row of UITabItemLayouts. Make it a UITab's `labelContainer`, and hand over its `cursor`.
Rectangle {
    default property alias items: row.data
    readonly property alias cursor: cursor
    // The labels shrink alike, as far as the most crowded one needs.
    readonly property real labelScale: {
        let scale = 1;
        for (let i = 0; i < row.children.length; ++i) {
            const item = row.children[i];
            if (item.visible && item.labelFit !== undefined)
                scale = Math.min(scale, item.labelFit);
        }
        return scale;
    }

    implicitHeight: row.implicitHeight + 8
    color: Theme.surface
    Accessible.role: Accessible.PageTabList

    Rectangle {
        id: cursor

        objectName: "cursor"
        radius: Theme.controlRadius
        color: Theme.accentSoft
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 4
        spacing: 0
    }
}
