import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// Left from an earlier game: nothing in the app opens it.
BuildingShopPopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_IDLE_BUILDING")

        Placeholder {
            Layout.fillWidth: true
            iconName: "storefront"
            title: qsTrId("TXT_IDLE_BUILDING")
            message: qsTrId("TXT_IDLE_EMPTY")
        }
    }
}
