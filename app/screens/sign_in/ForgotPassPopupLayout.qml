import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls
import Vela.Screens

ForgotPassPopup {
    id: root

    onOpened: emailField.forceActiveFocus()

    EmailForm {
        id: form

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
            AccountField {
                id: emailField

                onSubmitted: form.submitted()
            }
        ]
    }
}
