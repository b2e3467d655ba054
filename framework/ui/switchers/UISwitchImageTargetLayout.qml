import QtQuick
import Vela.Controls
import Vela.Ui

UISwitchImageTarget {
    id: root

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    Picture {
        anchors.fill: parent
        source: root.sprite
        fillMode: Picture.Fit
    }
}
