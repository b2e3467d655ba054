import QtQuick
import Vela.Controls
import Vela.Screens

UIChangeTextSubscription {
    id: root

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        objectName: "SubStateText"
        width: parent.width
        text: root.text
    }
}
