import QtQuick
import Vela.Cloud

AuthenticateNode {
    id: root

    implicitHeight: buttons.implicitHeight

    SignInButtons {
        id: buttons

        width: parent.width
        node: root
    }
}
