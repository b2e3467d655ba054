import QtQuick
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Ui

// A box of the board: a gift while closed, its prize once open.
UILuckyBox {
    id: root

    implicitWidth: 96
    implicitHeight: 96
    reward: prize

    Pressable {
        id: face

        objectName: "openBox"
        anchors.fill: parent
        radius: Theme.cardRadius
        enabled: !root.opened
        color: root.opened ? Theme.surface : Theme.accent
        borderColor: root.opened ? (root.isBigReward ? Theme.premium : Theme.outline) : "transparent"
        tint: Theme.textOnAccent
        text: root.opened ? qsTrId("TXT_GACHA_BOX_OPENED") : qsTrId("TXT_GACHA_BOX_OPEN")
        onClicked: root.Open()

        Icon {
            anchors.centerIn: parent
            visible: !root.opened
            name: "card_giftcard"
            size: 40
            color: Theme.textOnAccent
        }
    }

    UIRewardDetail {
        id: prize

        anchors.centerIn: parent
        width: 64
        height: flow.implicitHeight
        visible: root.opened
        container: flow

        Flow {
            id: flow

            width: parent.width

            ViewTemplate {
                UIRewardLayout {}
            }
        }
    }

    SequentialAnimation {
        id: reveal

        NumberAnimation { target: root; property: "scale"; to: 1.12; duration: 120; easing.type: Easing.OutCubic }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutCubic }
    }

    onOpenedChanged: if (opened) reveal.restart()
}
