import QtQuick
import Vela.Controls
import Vela.Ui

CheatCurrencyBtn {
    id: root

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    Chip {
        id: chip

        iconName: "add"
        text: root.value + " " + root.currencyName
        onClicked: root.Click()
    }
}
