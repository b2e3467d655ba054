import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls

NotificationSubscriptionPopup {
    id: root

    PopupCard {
        popup: root

        Placeholder {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            iconName: "workspace_premium"
            title: qsTrId("TXT_SUBSCRIBED_TITLE")
            message: qsTrId("TXT_SUBSCRIBED_TEXT")
        }
    }
}
