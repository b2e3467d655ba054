import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls

// The column of buttons of an AuthenticateNode.
ColumnLayout {
    id: buttons

    required property AuthenticateNode node
    property bool emailVisible: true

    component Method: Button {
        Layout.fillWidth: true
        // The longest name must still fit on a card in a 320-wide window.
        horizontalPadding: 12
        kind: Button.Secondary
    }

    objectName: "signInMethodsNode"
    spacing: 8
    visible: node.methodsVisible

    Method {
        objectName: "signInByEmailButton"
        visible: buttons.emailVisible
        kind: Button.Primary
        iconName: "mail"
        text: qsTrId("TXT_AUTH_SIGN_IN_TITLE")
        onClicked: buttons.node.SignInByEmailClick()
    }

    Method {
        objectName: "googleButton"
        iconName: "account_circle"
        text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Google")
        onClicked: buttons.node.Login(AuthType.Google)
    }

    Method {
        objectName: "playGamesButton"
        iconName: "sports_esports"
        text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Play Games")
        onClicked: buttons.node.Login(AuthType.PlayGames)
    }

    Method {
        objectName: "facebookButton"
        iconName: "people"
        text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Facebook")
        onClicked: buttons.node.Login(AuthType.Facebook)
    }

    Method {
        objectName: "signInAppleButton"
        visible: false
        iconName: "phone_iphone"
        text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Apple")
        onClicked: buttons.node.Login(AuthType.Apple)
    }

    Method {
        objectName: "gameCenterButton"
        visible: false
        iconName: "videogame_asset"
        text: qsTrId("TXT_AUTH_CONTINUE_WITH").arg("Game Center")
        onClicked: buttons.node.Login(AuthType.GameCenter)
    }

    Method {
        objectName: "anonymousButton"
        visible: buttons.node.anonymousOnDevice
        kind: Button.Plain
        text: qsTrId("TXT_AUTH_GUEST")
        onClicked: buttons.node.Login(AuthType.Anonymous)
    }
}
