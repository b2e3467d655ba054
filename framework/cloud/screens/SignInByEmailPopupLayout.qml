import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls

SignInByEmailPopup {
    id: root

    onOpened: emailField.forceActiveFocus()

    loginFailedTerm: "TXT_AUTH_LOGIN_FAILED"
    unverifiedEmailTerm: "TXT_AUTH_UNVERIFIED"

    EmailForm {
        form: root
        title: qsTrId("TXT_AUTH_SIGN_IN_TITLE")
        submitName: "signInButton"
        submitText: qsTrId("TXT_AUTH_SIGN_IN")
        backVisible: false
        onSubmitted: root.SignInClick(emailField.text, passwordField.text)

        fields: [
            EmailField {
                id: emailField
            },
            PasswordField {
                id: passwordField

                objectName: "passwordField"
            }
        ]

        actions: [
            Button {
                objectName: "forgotPasswordButton"
                Layout.fillWidth: true
                kind: Button.Plain
                text: qsTrId("TXT_AUTH_FORGOT")
                onClicked: root.ForgotPasswordClick()
            },
            Button {
                objectName: "createAccountButton"
                Layout.fillWidth: true
                kind: Button.Plain
                text: qsTrId("TXT_AUTH_CREATE")
                onClicked: root.CreateAccountClick()
            }
        ]
    }
}
