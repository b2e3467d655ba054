import QtQuick
import Vela.Boot
import Vela.Cloud
import Vela.Core
import Vela.Engine
import Vela.Gallery
import Vela.Main

// The gallery's first scene.
DontDestroy {
    BootLoader {
        id: loader

        bootOnStart: true
        logStep: true
        sceneLoader: SceneLoader {
            scene: "Gallery"
        }
        onStartBootEvent: splash.restart()

        SystemBoot {}

        AuthenticateUser {
            id: authenticateUser

            status: "TXT_BOOT_CONNECTING"
            checkInternet: true
            onRequireAuthEvent: guest.Login(AuthType.Anonymous)

            AuthenticateNode {
                id: guest
            }
        }

        SyncRemoteData {}

        UpdateUserLogin {}

        // The legacy screens call the backend.
        AuthenticateGameService {
            status: "TXT_BOOT_SIGNING_IN"
            checkInternet: true
            forceNextAuthStep: authenticateUser
        }

        // What the gallery's shops and prizes give must outlive a restart.
        KeepInventory {}

        UpdatePostLogin {}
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
