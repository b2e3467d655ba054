import QtQuick
import Vela.Cloud

CreateAccountPopup {
    id: root

    onOpened: emailField.forceActiveFocus()

    createAccountTerm: "TXT_AUTH_CREATED"
    invalidEmailTerm: "TXT_EMAIL_INVALID"
    emailExistTerm: "TXT_AUTH_CREATE_FAILED"
    passwordTooShortTerm: "TXT_AUTH_TOO_SHORT"
    passwordNotMatchTerm: "TXT_AUTH_NO_MATCH"

    EmailForm {
        form: root
        title: qsTrId("TXT_AUTH_CREATE")
        submitName: "createButton"
        submitText: qsTrId("TXT_AUTH_CREATE")
        onSubmitted: root.CreateClick(emailField.text, passwordField.text, rePasswordField.text)

        fields: [
            EmailField {
                id: emailField
            },
            PasswordField {
                id: passwordField

                objectName: "passwordField"
            },
            PasswordField {
                id: rePasswordField

                objectName: "rePasswordField"
                placeholderText: qsTrId("TXT_AUTH_REPEAT_PASSWORD")
            }
        ]
    }
}
