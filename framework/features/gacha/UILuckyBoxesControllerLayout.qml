import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Ui

// The board of lucky boxes, three by three, with the price of a box.
UILuckyBoxesController {
    id: root

    objectName: "UILuckyBoxes"
    implicitWidth: 320
    implicitHeight: column.implicitHeight
    boxContainer: grid
    countDownTime: periodLeft
    price: boxPrice

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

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

        Grid {
            id: grid

            Layout.alignment: Qt.AlignHCenter
            columns: 3
            spacing: 12

            ViewTemplate {
                UILuckyBoxLayout {}
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Label {
                text: qsTrId("TXT_GACHA_BOX_PRICE")
                color: Theme.secondaryText
            }

            UIPriceLayout { id: boxPrice; objectName: "boxPrice" }
        }
    }
}
