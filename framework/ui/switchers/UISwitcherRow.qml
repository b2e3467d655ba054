import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

// A switcher as a row of a settings list. Changing it is left to whoever handles clicked().
UISwitcher {
    id: root

    property alias iconName: icon.name
    property alias text: label.text

    signal clicked

    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 12

        Icon {
            id: icon

            color: Theme.secondaryText
        }

        Label {
            id: label

            Layout.fillWidth: true
        }

        Switch {
            objectName: "switch"
            text: root.text
            on: root.on
            onClicked: root.clicked()
        }
    }
}
