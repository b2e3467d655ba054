import QtQuick
import Vela.Controls
import Vela.Screens

AccountField {
    id: field

    objectName: "passwordField"
    placeholderText: qsTrId("TXT_AUTH_PASSWORD")
    inputMethodHints: Qt.ImhSensitiveData
    rightPadding: Theme.touchTarget

    UIButtonShowPassword {
        anchors.right: parent.right
        inputField: field
    }
}
