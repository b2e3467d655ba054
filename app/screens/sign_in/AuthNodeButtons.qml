import QtQuick
import Vela.Cloud
import Vela.Controls

// Fills its parent, a sign-in or link node, with its buttons, or a spinner during a request.
Item {
    property alias emailVisible: buttons.emailVisible

    width: parent.width
    implicitHeight: buttons.visible ? buttons.implicitHeight : 2 * Theme.touchTarget

    SignInButtons {
        id: buttons

        width: parent.width
        node: parent.parent as AuthenticateNode
    }

    Spinner {
        anchors.centerIn: parent
        visible: !buttons.visible
    }
}
