import QtQuick
import Vela.Controls
import Vela.Ui

UIOpenLinkButton {
    id: root

    property alias text: button.text

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button

        anchors.fill: parent
        kind: Button.Plain
        iconName: "open_in_new"
        Accessible.role: Accessible.Link
        onClicked: root.Open()
    }
}
