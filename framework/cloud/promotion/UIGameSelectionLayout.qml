import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Cloud

// Two promoted apps, one above the other.
UIGameSelection {
    id: root

    implicitHeight: column.implicitHeight
    game1: first
    game2: second

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        UIGameSelectionInfoLayout {
            id: first

            objectName: "game1"
            Layout.fillWidth: true
        }

        UIGameSelectionInfoLayout {
            id: second

            objectName: "game2"
            Layout.fillWidth: true
        }
    }
}
