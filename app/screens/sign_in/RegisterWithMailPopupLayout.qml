import QtQuick
import Vela.Cloud
import Vela.Screens

RegisterWithMailPopup {
    id: root

    onOpened: emailField.forceActiveFocus()

    EmailForm {
        id: form

        form: root
        title: qsTrId("TXT_AUTH_CREATE")
        submitName: "createButton"
        submitText: qsTrId("TXT_AUTH_CREATE")
        onSubmitted: root.CreateClick(emailField.text, passwordField.text, rePasswordField.text)

        fields: [
            AccountField {
                id: emailField

                onSubmitted: passwordField.forceActiveFocus()
            },
            AccountPasswordField {
                id: passwordField

                onSubmitted: rePasswordField.forceActiveFocus()
            },
            AccountPasswordField {
                id: rePasswordField

                objectName: "rePasswordField"
                placeholderText: qsTrId("TXT_AUTH_REPEAT_PASSWORD")
                onSubmitted: form.submitted()
            }
        ]
    }
}
