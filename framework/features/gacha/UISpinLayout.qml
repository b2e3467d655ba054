import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// The spin wheel: the wheel under its pointer, the point track, and the two spin buttons.
UISpin {
    id: root

    // Slots on the wheel; the table gives their prizes in this order.
    property int slotCount: 8

    implicitWidth: 340
    implicitHeight: column.implicitHeight
    rotator: wheel
    countDownTime: periodLeft
    price: onePrice
    multiSpinPrice: manyPrice

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 16

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            Icon {
                name: "schedule"
                size: 18
                color: Theme.secondaryText
            }

            Label {
                text: qsTrId("TXT_GACHA_ENDS_IN")
                font: Theme.caption
                color: Theme.secondaryText
            }

            UICountDownTimeLayout {
                id: periodLeft

                font: Theme.captionStrong
                color: Theme.secondaryText
            }
        }

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(root.width, 320)
            Layout.preferredHeight: Layout.preferredWidth + 16

            Item {
                id: wheel

                objectName: "wheel"
                y: 16
                width: parent.width
                height: width

                WheelFace {
                    anchors.fill: parent
                    sectors: root.slotCount
                }

                Repeater {
                    model: root.slotCount

                    UISpinItemLayout {
                        required property int index

                        objectName: "slot" + index
                        width: wheel.width
                        height: wheel.height
                        rotation: index * 360 / root.slotCount
                    }
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 56
                    height: 56
                    radius: 28
                    color: Theme.surface
                    border.color: Theme.premium
                    border.width: 4

                    Icon {
                        anchors.centerIn: parent
                        name: "casino"
                        color: Theme.premium
                    }
                }
            }

            Icon {
                objectName: "cursor"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -6
                name: "arrow_drop_down"
                size: 56
                color: Theme.text
            }
        }

        UISpinPointProgressLayout {
            id: points

            Layout.fillWidth: true
            visible: root.hasWheel && maxRequired > 0
            Component.onCompleted: root.progress = points
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            visible: root.buttonsShown

            SpinButton {
                objectName: "spinButton"
                Layout.fillWidth: true
                label: root.freeSpin ? qsTrId("TXT_GACHA_SPIN_FREE") : qsTrId("TXT_GACHA_SPIN")
                enabled: root.spinInteractable

                UIPriceLayout { id: onePrice; objectName: "spinPrice" }

                onClicked: root.Spin()
            }

            SpinButton {
                objectName: "multiSpinButton"
                Layout.fillWidth: true
                visible: root.multiSpinShown
                label: qsTrId("TXT_GACHA_SPIN_MANY").arg(root.multiSpinText)
                enabled: root.multiSpinInteractable
                kind: Button.Secondary

                UIPriceLayout { id: manyPrice; objectName: "multiSpinPrice" }

                onClicked: root.MultiSpin()
            }
        }

        Label {
            objectName: "spinningText"
            Layout.fillWidth: true
            visible: !root.buttonsShown
            horizontalAlignment: Text.AlignHCenter
            text: root.multiSpinCount > 0 ? qsTrId("TXT_GACHA_SPINS_LEFT").arg(root.multiSpinCount)
                                          : qsTrId("TXT_GACHA_SPINNING")
            color: Theme.secondaryText
        }
    }
}
