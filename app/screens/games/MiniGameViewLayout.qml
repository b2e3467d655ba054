import QtQuick
import Vela.Controls
import Vela.Engine
import Vela.Screens

// The full screen of a mini game, over the main screen.
MiniGameView {
    id: root

    name: "MiniGame"
    objectName: "MiniGame"
    miniGameManager: host
    opacity: Theme.solidOpacity(openness)

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    MiniGameManager {
        id: host

        anchors.fill: parent
    }

    GameEventListener {
        gameEvent: "GoToMiniGame"
        onRaised: root.ShowView()
    }

    GameEventListener {
        gameEvent: "GoMain"
        onRaised: root.HideView()
    }

    GameEventListener {
        gameEvent: "Reboot"
        onRaised: root.HideView()
    }
}
