import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// A password of an e-mail form, with the button that shows its characters at the right, over
// the field but not in it: a key that the button does not use goes no further than the two.
FocusScope {
    id: root

    property alias text: input.text
    property alias placeholderText: input.placeholderText

    // Enter was pressed, and the text is not blank.
    signal submitted

    objectName: "passwordField"
    Layout.fillWidth: true
    implicitWidth: input.implicitWidth
    implicitHeight: input.implicitHeight
    activeFocusOnTab: false

    AccountField {
        id: input

        objectName: "passwordInput"
        anchors.fill: parent
        focus: true
        placeholderText: qsTrId("TXT_AUTH_PASSWORD")
        inputMethodHints: Qt.ImhSensitiveData
        rightPadding: Theme.touchTarget
        onSubmitted: root.submitted()
    }

    UIButtonShowPassword {
        anchors.right: parent.right
        inputField: input
    }
}
