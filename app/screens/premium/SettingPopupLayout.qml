import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

SettingPopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_SETTINGS_TITLE")
        closeVisible: false
        spacing: 4

        SoundToggleLayout {
            objectName: "MusicToggle"
            Layout.fillWidth: true
            isMusic: true
        }

        SoundToggleLayout {
            objectName: "SoundToggle"
            Layout.fillWidth: true
            isMusic: false
        }

        Button {
            objectName: "CloseButton"
            Layout.fillWidth: true
            Layout.topMargin: 12
            kind: Button.Secondary
            text: qsTrId("TXT_SETTINGS_CLOSE")
            onClicked: root.CloseButtonOnClick()
        }
    }
}
