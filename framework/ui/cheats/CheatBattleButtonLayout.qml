import QtQuick
import Vela.Controls
import Vela.Ui

CheatBattleButton {
    id: root

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    Chip {
        id: chip

        iconName: "shield"
        text: qsTrId("TXT_CHEAT_BATTLE")
        enabled: false
    }
}
