import QtQuick
import Vela.Controls
import Vela.Ui

UIRadioButton {
    id: root

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button

        objectName: "button"
        anchors.fill: parent
        kind: Button.Secondary
        iconName: "swap_horiz"
        text: qsTrId(root.displayValue)
        onClicked: root.OnClick()
    }
}
