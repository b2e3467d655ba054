import QtQuick
import Vela.Common
import Vela.Controls

UISwichAllUITarget {
    id: root

    property alias text: label.text
    property alias iconName: icon.name

    implicitWidth: 64
    implicitHeight: 52
    colorTextOnDark: Theme.text
    colorTextOffDark: Theme.secondaryText
    colorTextOnLight: Theme.accentText
    colorTextOffLight: Theme.secondaryText
    colorIconOnDark: Theme.accentText
    colorIconOffDark: Theme.secondaryText
    colorIconOnLight: Theme.accentText
    colorIconOffLight: Theme.secondaryText

    Rectangle {
        width: parent.width
        height: 32
        radius: 16
        color: Theme.accentSoft
        opacity: root.on ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: root.timeChangeTab * 1000 }
        }
    }

    Icon {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        color: root.iconColor
        scale: root.on ? root.sizeOn : root.sizeOff

        Behavior on scale {
            NumberAnimation { duration: root.timeChangeTab * 1000; easing.type: Easing.OutQuad }
        }
    }

    Label {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        font: Theme.caption
        color: root.textColor
    }
}
