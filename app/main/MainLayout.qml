import QtQuick
import Vela.Controls
import Vela.Engine

// The main scene. It shows from the end of a boot until the next one begins.
UIView {
    id: root

    name: "Main"
    objectName: "Main"

    PageHeader {
        width: parent.width
        backVisible: false
        title: qsTrId("TXT_SPLASH_NAME")
    }

    GameEventListener {
        gameEvent: "GoToMain"
        onRaised: root.ShowView()
    }

    GameEventListener {
        gameEvent: "Reboot"
        onRaised: root.HideView()
    }
}
