import QtQuick
import Vela.Core
import Vela.Engine
import Vela.Main

// The first scene. It stays for the whole run, and comes back over the main scene at "Reboot".
DontDestroy {
    BootLoader {
        id: loader

        bootOnStart: true
        logStep: true
        sceneLoader: SceneLoader {
            scene: "Main"
        }
        onStartBootEvent: splash.restart()

        CheckConnection {
            status: "TXT_BOOT_CONNECTING"
        }
    }

    Splash {
        id: splash

        anchors.fill: parent
        progress: loader.progress
        offline: loader.waitingForConnection
    }

    GameEventListener {
        gameEvent: "GoToMain"
        onRaised: splash.HideView()
    }

    GameEventListener {
        gameEvent: "Reboot"
        onRaised: loader.StartBoot()
    }
}
