import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Legacy

// The attack and theft effects, as three badges that the broker's scopes show and hide.
FXGroup {
    id: root

    implicitHeight: row.implicitHeight
    fxAttackSuccess: success
    fxAttackFail: fail
    fxStealCongratulation: steal

    RowLayout {
        id: row

        width: parent.width
        spacing: 8

        component Effect: Rectangle {
            property alias text: label.text
            property alias iconName: icon.name

            Layout.fillWidth: true
            implicitHeight: 48
            radius: Theme.controlRadius
            visible: false

            RowLayout {
                anchors.centerIn: parent
                spacing: 6

                Icon {
                    id: icon

                    color: Theme.textOnStatus
                }

                Label {
                    id: label

                    color: Theme.textOnStatus
                    font: Theme.bodyStrong
                }
            }
        }

        Effect {
            id: success

            objectName: "fxAttackSuccess"
            color: Theme.success
            iconName: "check_circle"
            text: qsTrId("TXT_LEGACY_FX_WIN")
        }

        Effect {
            id: fail

            objectName: "fxAttackFail"
            color: Theme.error
            iconName: "cancel"
            text: qsTrId("TXT_LEGACY_FX_FAIL")
        }

        Effect {
            id: steal

            objectName: "fxStealCongratulation"
            color: Theme.premium
            iconName: "celebration"
            text: qsTrId("TXT_LEGACY_FX_STEAL")
        }
    }
}
