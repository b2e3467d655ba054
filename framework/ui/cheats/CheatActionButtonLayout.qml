import QtQuick
import Vela.Controls
import Vela.Ui

CheatActionButton {
    id: root

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    Chip {
        id: chip

        iconName: "bolt"
        text: qsTrId("TXT_CHEAT_ACTION")
        enabled: false
    }
}
