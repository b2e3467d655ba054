import QtQuick
import Vela.Boot
import Vela.Cloud
import Vela.Common
import Vela.Controls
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
        onStartBootEvent: {
            splash.restart();
            signIn.visible = false;
        }

        SystemBoot {
            status: "TXT_BOOT_STARTING"
        }

        AuthenticateUser {
            status: "TXT_BOOT_CONNECTING"
            checkInternet: true
            onRequireAuthEvent: {
                signIn.Show();
                signIn.Login(AuthType.Anonymous);
            }
            onStepCompleted: signIn.visible = false
        }

        SyncRemoteData {
            status: "TXT_BOOT_SYNCING"
            checkInternet: true
        }

        UpdateUserLogin {
            status: "TXT_BOOT_SIGNING_IN"
        }

        UpdatePostLogin {
            status: "TXT_BOOT_FINISHING"
        }
    }

    Splash {
        id: splash

        anchors.fill: parent
        progress: loader.progress
        offline: loader.waitingForConnection
    }

    // Its buttons show only after a sign-in has failed.
    Card {
        anchors.fill: signIn
        anchors.margins: -Theme.margin
        visible: signIn.visible && signIn.methodsVisible
    }

    SignInMethods {
        id: signIn

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2 * Theme.margin
        visible: false
        anonymousOnDevice: true
    }

    ShopIAPHandle {}

    GameEventListener {
        gameEvent: "GoToMain"
        onRaised: splash.HideView()
    }

    GameEventListener {
        gameEvent: "Reboot"
        onRaised: loader.StartBoot()
    }
}
