import QtQuick
import QtQuick.Layouts
import Vela.Controls

TextField {
    objectName: "emailField"
    Layout.fillWidth: true
    placeholderText: qsTrId("TXT_AUTH_EMAIL")
    inputMethodHints: Qt.ImhEmailCharactersOnly
}
