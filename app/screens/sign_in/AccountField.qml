import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A field of an e-mail form: the address, unless it is set up otherwise.
TextField {
    // Enter was pressed, and the text is not blank.
    signal submitted

    function submit() {
        if (/[^ ]/.test(text))
            submitted();
    }

    objectName: "emailField"
    Layout.fillWidth: true
    placeholderText: qsTrId("TXT_AUTH_EMAIL")
    inputMethodHints: Qt.ImhEmailCharactersOnly
    Keys.onReturnPressed: submit()
    Keys.onEnterPressed: submit()
}
