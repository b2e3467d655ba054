import QtQuick
import Vela.Controls
import Vela.Screens

AccountPopup {
    id: root

    PopupPage {
        popup: root
        title: qsTrId("TXT_ACCOUNT_TITLE")

        UIUserInfoTabItemLayout {
            anchors.fill: parent
        }
    }
}
