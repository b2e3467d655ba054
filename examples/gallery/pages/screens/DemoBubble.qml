import QtQuick
import Vela.Controls

Rectangle {
    property alias text: label.text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    radius: Theme.controlRadius
    color: Theme.text

    Label {
        id: label

        padding: 12
        color: Theme.background
    }
}
