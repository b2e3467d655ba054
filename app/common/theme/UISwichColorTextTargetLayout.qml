import QtQuick
import Vela.Common
import Vela.Controls

UISwichColorTextTarget {
    id: root

    property alias text: label.text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    colorTextOnDark: Theme.text
    colorTextOffDark: Theme.secondaryText
    colorTextOnLight: Theme.accentText
    colorTextOffLight: Theme.secondaryText

    Label {
        id: label

        font: Theme.bodyStrong
        color: root.textColor
    }
}
