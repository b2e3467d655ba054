import QtQuick
import Vela.Controls
import Vela.Ui

CheatUserStatButton {
    id: root

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    Chip {
        id: chip

        iconName: "bar_chart"
        text: qsTrId("TXT_CHEAT_STAT")
        enabled: false
    }
}
