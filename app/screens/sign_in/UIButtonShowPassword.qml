import QtQuick
import Vela.Controls

// Masks the characters of a field, until it is pressed.
IconButton {
    id: button

    required property TextInput inputField
    property bool isShowPassword: false

    objectName: "showPasswordButton"
    iconName: isShowPassword ? "visibility" : "visibility_off"
    iconColor: Theme.secondaryText
    text: isShowPassword ? qsTrId("TXT_LOGIN_HIDE_PASSWORD") : qsTrId("TXT_LOGIN_SHOW_PASSWORD")
    onClicked: isShowPassword = !isShowPassword

    Binding {
        target: button.inputField
        property: "echoMode"
        value: button.isShowPassword ? TextInput.Normal : TextInput.Password
    }
}
