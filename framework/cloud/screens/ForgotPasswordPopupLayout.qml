import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls

ForgotPasswordPopup {
    id: root

    onOpened: emailField.forceActiveFocus()

    invalidEmailTerm: "TXT_EMAIL_INVALID"
    passwordResetTerm: "TXT_AUTH_RESET_SENT"
    emailNotRegisterTerm: "TXT_AUTH_RESET_FAILED"

    EmailForm {
        form: root
        title: qsTrId("TXT_AUTH_RESET_TITLE")
        submitName: "resetButton"
        submitText: qsTrId("TXT_AUTH_RESET")
        onSubmitted: root.ResetClick(emailField.text)

        fields: [
            Label {
                Layout.fillWidth: true
                text: qsTrId("TXT_AUTH_RESET_HINT")
                color: Theme.secondaryText
            },
            EmailField {
                id: emailField
            }
        ]
    }
}
