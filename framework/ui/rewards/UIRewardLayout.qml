import QtQuick
import Vela.Controls
import Vela.Ui

UIReward {
    id: root

    implicitWidth: tile.width
    implicitHeight: tile.height
    templateHolder: tile.holder
    prefixX: true

    RewardTile {
        id: tile

        line: root
    }

    Pressable {
        id: infoButton

        objectName: "infoButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 52
        height: 52
        enabled: root.hasInfo
        text: qsTrId("TXT_REWARD_INFO").arg(root.nameText)
        onClicked: root.ShowInfo(infoButton)

        Icon {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: -3
            visible: root.hasInfo
            name: "info"
            size: 16
            color: Theme.secondaryText
        }
    }
}
