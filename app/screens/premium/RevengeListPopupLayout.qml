import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// Left from an earlier game: nothing in the app opens it.
RevengeListPopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_IDLE_REVENGE")

        Placeholder {
            Layout.fillWidth: true
            iconName: "history"
            title: qsTrId("TXT_IDLE_REVENGE")
            message: qsTrId("TXT_IDLE_EMPTY")
        }
    }
}
