import QtQuick
import Vela.Controls
import Vela.Screens

AccountPopup {
    id: root

    tab: accountTab

    PopupPage {
        popup: root
        title: qsTrId("TXT_ACCOUNT_TITLE")

        UIUserInfoTabItemLayout {
            id: accountTab

            anchors.fill: parent
        }
    }
}
