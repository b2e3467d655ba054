import QtQuick
import Vela.Features

// The level list, which glides to the current level.
UIBattlePassOSA {
    id: root

    objectName: "UIBattlePassOSA"
    implicitHeight: 420

    BattlePassLevelsBody {
        anchors.fill: parent
        levels: root
    }
}
