import QtQuick
import Vela.Screens

// One flying icon.
UICurrencyAnimationItem {
    id: root

    width: 32
    height: 32
    moneySprite: "qrc:/assets/images/rewards/coin.svg"
    expSprite: "qrc:/assets/images/rewards/star.svg"

    Image {
        anchors.fill: parent
        source: root.objImg
        sourceSize: Qt.size(64, 64)
    }
}
