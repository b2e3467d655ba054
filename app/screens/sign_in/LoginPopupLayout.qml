import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

LoginPopup {
    id: root

    PopupSheet {
        popup: root
        title: qsTrId("TXT_AUTH_SIGN_IN")

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_LOGIN_HINT")
            color: Theme.secondaryText
        }

        UIAuthLoginNode {
            Layout.fillWidth: true
            implicitHeight: buttons.implicitHeight
            onDoAuth: root.DoAuth()

            AuthNodeButtons {
                id: buttons
            }
        }

        Button {
            objectName: "createAccountButton"
            Layout.fillWidth: true
            kind: Button.Plain
            text: qsTrId("TXT_AUTH_CREATE")
            onClicked: root.CreateAccountClick()
        }

        // Signing in leaves the guest behind; linking is the way that keeps what they have.
        Label {
            Layout.fillWidth: true
            visible: root.canLink
            text: qsTrId("TXT_LOGIN_LINK_HINT")
            color: Theme.secondaryText
        }

        Button {
            objectName: "linkInsteadButton"
            Layout.fillWidth: true
            visible: root.canLink
            kind: Button.Secondary
            iconName: "link"
            text: qsTrId("TXT_LINK_ACCOUNT")
            onClicked: root.LinkInsteadClick()
        }
    }
}
