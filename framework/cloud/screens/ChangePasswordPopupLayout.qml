import QtQuick
import Vela.Cloud

ChangePasswordPopup {
    id: root

    onOpened: oldPasswordField.forceActiveFocus()

    passwordNotCorrectTerm: "TXT_AUTH_WRONG_PASSWORD"
    passwordTooShortTerm: "TXT_AUTH_TOO_SHORT"
    passwordNotMatchTerm: "TXT_AUTH_NO_MATCH"
    changePasswordFailedTerm: "TXT_AUTH_CHANGE_FAILED"
    changePasswordSuccessTerm: "TXT_AUTH_CHANGED"

    EmailForm {
        form: root
        title: qsTrId("TXT_AUTH_CHANGE")
        submitName: "changeButton"
        submitText: qsTrId("TXT_AUTH_CHANGE")
        onSubmitted: root.ChangeClick(oldPasswordField.text, newPasswordField.text, confirmPasswordField.text)

        fields: [
            PasswordField {
                id: oldPasswordField

                objectName: "oldPasswordField"
                placeholderText: qsTrId("TXT_AUTH_OLD_PASSWORD")
            },
            PasswordField {
                id: newPasswordField

                objectName: "newPasswordField"
                placeholderText: qsTrId("TXT_AUTH_NEW_PASSWORD")
            },
            PasswordField {
                id: confirmPasswordField

                objectName: "confirmPasswordField"
                placeholderText: qsTrId("TXT_AUTH_REPEAT_PASSWORD")
            }
        ]
    }
}
