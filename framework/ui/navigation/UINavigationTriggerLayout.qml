import QtQuick
import Vela.Controls
import Vela.Ui

UINavigationTrigger {
    id: root

    property alias text: button.text
    property alias kind: button.kind

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button

        anchors.fill: parent
        iconName: "near_me"
        onClicked: root.OnClick()
    }
}
