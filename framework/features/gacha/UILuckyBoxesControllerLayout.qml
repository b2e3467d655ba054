import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features

// The board of lucky boxes, three by three, with the price of a box.
UILuckyBoxesController {
    id: root

    objectName: "UILuckyBoxes"
    implicitWidth: 320
    implicitHeight: column.implicitHeight
    boxContainer: grid
    price: boxPrice

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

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
