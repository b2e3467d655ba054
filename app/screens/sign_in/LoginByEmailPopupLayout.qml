import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls
import Vela.Screens

LoginByEmailPopup {
    id: root

    component Provider: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        // Two side by side must still fit their names in a 320-wide window.
        horizontalPadding: 8
        kind: Button.Secondary
    }

    component Link: Button {
        Layout.fillWidth: true
        kind: Button.Plain
    }

    onOpened: emailField.forceActiveFocus()

    EmailForm {
        id: form

        form: root
        title: qsTrId("TXT_AUTH_SIGN_IN_TITLE")
        submitName: "signInButton"
        submitText: qsTrId("TXT_AUTH_SIGN_IN")
        backVisible: false
        onSubmitted: root.SignInClick(emailField.text, passwordField.text)

        fields: [
            AccountField {
                id: emailField

                onSubmitted: passwordField.forceActiveFocus()
            },
            AccountPasswordField {
                id: passwordField

                onSubmitted: form.submitted()
            }
        ]

        actions: [
            RowLayout {
                Layout.bottomMargin: 8
                spacing: 8

                Provider {
                    objectName: "appleButton"
                    visible: root.appleSignIn
                    iconName: "phone_iphone"
                    text: "Apple"
                    onClicked: root.Login(AuthType.Apple)
                }

                Provider {
                    objectName: "googleButton"
                    iconName: "account_circle"
                    text: "Google"
                    onClicked: root.Login(AuthType.Google)
                }
            },
            Link {
                objectName: "forgotPasswordButton"
                text: qsTrId("TXT_AUTH_FORGOT")
                onClicked: root.ForgotPasswordClick()
            },
            Link {
                objectName: "createAccountButton"
                text: qsTrId("TXT_AUTH_CREATE")
                onClicked: root.CreateAccountClick()
            },
            // Verification and reset mails arrive there.
            Link {
                objectName: "openMailboxButton"
                text: qsTrId("TXT_AUTH_OPEN_MAILBOX")
                onClicked: root.OpenMailboxClick()
            }
        ]
    }
}
