import QtQuick
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Ui

// A slot of the wheel: a prize near the rim, on the slot's own angle, which the wheel gives as its
// rotation.
UISpinItem {
    id: root

    reward: prize

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.08
        width: 64
        height: parent.height * 0.34

        UIRewardDetail {
            id: prize

            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: flow.implicitHeight
            container: flow
            // Smaller on a smaller wheel, so that neighbouring prizes never meet at the hub.
            scale: 0.8 * Math.min(1, root.width / 320)

            Flow {
                id: flow

                width: parent.width

                ViewTemplate {
                    UIRewardLayout {}
                }
            }
        }

        // Marks a big prize, above its picture.
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            visible: root.isBigReward
            name: "star"
            size: 18
            color: Theme.premium
        }
    }
}
