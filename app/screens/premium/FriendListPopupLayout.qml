import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// Left from an earlier game: nothing in the app opens it.
FriendListPopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_IDLE_FRIENDS")

        Placeholder {
            Layout.fillWidth: true
            iconName: "group"
            title: qsTrId("TXT_IDLE_FRIENDS")
            message: qsTrId("TXT_IDLE_EMPTY")
        }
    }
}
