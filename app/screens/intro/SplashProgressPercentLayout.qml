import QtQuick
import Vela.Controls
import Vela.Screens

SplashProgressPercent {
    id: root

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        width: parent.width
        text: root.text
        font: Theme.caption
        color: Theme.secondaryText
    }
}
