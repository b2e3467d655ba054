import QtQuick
import Vela.Controls
import Vela.Ui

UISwitcherButton {
    id: root

    property alias text: button.text
    property alias iconName: button.iconName

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Chip {
        id: button

        anchors.fill: parent
        selected: root.on
        onClicked: root.Toggle()
    }
}
