import QtQuick
import Vela.Common
import Vela.Controls

UITransferThemeToggle {
    id: root

    implicitWidth: 76
    implicitHeight: Theme.touchTarget

    Pressable {
        objectName: "themeToggle"
        anchors.fill: parent
        topInset: 7
        bottomInset: 7
        radius: height / 2
        color: Qt.tint(Theme.raised, Qt.alpha(Theme.accent, root.knob))
        text: qsTrId("TXT_THEME_DARK")
        onClicked: root.ToggleClick()

        Accessible.role: Accessible.CheckBox
        Accessible.checked: root.isOn
    }

    Label {
        objectName: "statusText"
        x: root.isOn ? 14 : root.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        text: root.isOn ? qsTrId("TXT_THEME_ON") : qsTrId("TXT_THEME_OFF")
        font: Theme.captionStrong
        color: root.isOn ? Theme.textOnAccent : Theme.text
    }

    Rectangle {
        x: 4 + root.knob * (root.width - width - 8)
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: Theme.textOnAccent

        Icon {
            anchors.centerIn: parent
            visible: root.style !== UITransferThemeToggle.ShowIconOff || !root.isOn
            opacity: root.style === UITransferThemeToggle.FadingIcon ? 0.5 + root.knob / 2 : 1
            name: root.isOn || root.style === UITransferThemeToggle.FadingIcon ? "dark_mode" : "light_mode"
            size: 16
            color: Theme.accent
        }
    }
}
