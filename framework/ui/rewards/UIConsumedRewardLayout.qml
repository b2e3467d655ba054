import QtQuick
import Vela.Ui

UIConsumedReward {
    id: root

    objectName: "UIConsumedReward"
    implicitWidth: tile.width
    implicitHeight: tile.height
    templateHolder: tile.holder

    RewardTile {
        id: tile

        line: root
    }
}
