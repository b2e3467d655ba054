import QtQuick
import Vela.Features

// The level list, which jumps to the current level.
UIBattlePassScroller {
    id: root

    implicitHeight: 420

    BattlePassLevelsBody {
        anchors.fill: parent
        levels: root
    }
}
