import QtQuick
import QtQuick.Layouts
import Vela.Controls

TextField {
    Layout.fillWidth: true
    placeholderText: qsTrId("TXT_AUTH_PASSWORD")
    echoMode: TextInput.Password
}
