import QtQuick
import Vela.Controls

// The main button of a companion page, across its foot.
Button {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.margin
    anchors.bottomMargin: 12
}
