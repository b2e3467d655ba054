import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Chat

GroupTextHandler {
    id: root

    property bool locked: false

    implicitHeight: rows.implicitHeight
    container: rows

    itemTemplate: UITextRowItem {
        Layout.fillWidth: true
        implicitHeight: chips.implicitHeight
        container: chips

        itemTemplate: UITextItemLayout {
            Layout.fillWidth: true
            isLockClick: root.locked
            crowded: chips.implicitWidth > chips.width + 0.5
        }

        // Choices share the row's whole width; labels keep their own.
        RowLayout {
            id: chips

            width: root.locked ? Math.min(implicitWidth, parent.width) : parent.width
            spacing: 8
        }
    }

    ColumnLayout {
        id: rows

        width: parent.width
        spacing: 0
    }
}
