import QtQuick
import Vela.Controls
import Vela.Ui

CheatSkipButton {
    id: root

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    Chip {
        id: chip

        iconName: "skip_next"
        text: qsTrId("TXT_CHEAT_END_TUTORIAL")
        onClicked: root.Click()
    }
}
