import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// The sound switches, while a game plays.
SettingGamePopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_GAMES_SETTINGS")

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
    }
}
