import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls

// A column of sign-in buttons.
AuthenticateNode {
    id: root

    component Method: Button {
        Layout.fillWidth: true
        kind: Button.Secondary
    }

    implicitHeight: signInMethodsNode.implicitHeight

    ColumnLayout {
        id: signInMethodsNode

        objectName: "signInMethodsNode"
        width: parent.width
        spacing: 8
        visible: root.methodsVisible

        Method {
            objectName: "signInByEmailButton"
            kind: Button.Primary
            iconName: "mail"
            text: qsTrId("TXT_AUTH_SIGN_IN_TITLE")
            onClicked: root.SignInByEmailClick()
        }

        Method {
            objectName: "googleButton"
            iconName: "account_circle"
            text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Google")
            onClicked: root.Login(AuthType.Google)
        }

        Method {
            objectName: "playGamesButton"
            iconName: "sports_esports"
            text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Play Games")
            onClicked: root.Login(AuthType.PlayGames)
        }

        Method {
            objectName: "facebookButton"
            iconName: "people"
            text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Facebook")
            onClicked: root.Login(AuthType.Facebook)
        }

        Method {
            objectName: "signInAppleButton"
            visible: false
            iconName: "phone_iphone"
            text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Apple")
            onClicked: root.Login(AuthType.Apple)
        }

        Method {
            objectName: "gameCenterButton"
            visible: false
            iconName: "videogame_asset"
            text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Game Center")
            onClicked: root.Login(AuthType.GameCenter)
        }

        Method {
            objectName: "anonymousButton"
            visible: root.anonymousOnDevice
            kind: Button.Plain
            text: qsTrId("TXT_AUTH_GUEST")
            onClicked: root.Login(AuthType.Anonymous)
        }
    }
}
