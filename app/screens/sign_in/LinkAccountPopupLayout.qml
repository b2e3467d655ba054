import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

LinkAccountPopup {
    id: root

    PopupSheet {
        popup: root
        title: qsTrId("TXT_LINK_ACCOUNT")

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_LINK_HINT")
            color: Theme.secondaryText
        }

        UIAuthLinkNode {
            Layout.fillWidth: true
            implicitHeight: buttons.implicitHeight
            onAuthSuccess: root.AuthSuccess()

            AuthNodeButtons {
                id: buttons

                emailVisible: false
            }
        }
    }
}
