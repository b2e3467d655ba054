import QtQuick
import Vela.Controls
import Vela.Screens

UIButtonLogin {
    id: root

    implicitWidth: btn.implicitWidth
    implicitHeight: btn.implicitHeight

    Button {
        id: btn

        objectName: "loginButton"
        anchors.fill: parent
        iconName: "person"
        text: qsTrId("TXT_AUTH_SIGN_IN")
        onClicked: root.OnButtonClicked()
    }
}
