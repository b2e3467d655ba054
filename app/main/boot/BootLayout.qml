import QtQuick
import Vela.Backend
import Vela.Boot
import Vela.Cloud
import Vela.Common
import Vela.Controls
import Vela.Core
import Vela.Engine
import Vela.Main
import Vela.Screens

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
            welcome.visible = false;
        }

        SystemBoot {
            status: "TXT_BOOT_STARTING"
        }

        AuthenticateUser {
            id: authenticateUser

            status: "TXT_BOOT_CONNECTING"
            checkInternet: true
            onRequireAuthEvent: welcome.Show()
            onStepCompleted: welcome.visible = false
        }

        SyncRemoteData {
            status: "TXT_BOOT_SYNCING"
            checkInternet: true
        }

        UpdateUserLogin {
            status: "TXT_BOOT_SIGNING_IN"
        }

        GameDataInit {
            status: "TXT_BOOT_SIGNING_IN"
        }

        // After the sync, whose stored credit and plan would otherwise replace the backend's.
        AuthenticateGameService {
            status: "TXT_BOOT_SIGNING_IN"
            checkInternet: true
            forceNextAuthStep: authenticateUser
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
        makeRoom: signIn.visible && signIn.methodsVisible
    }

    SplashIntroFirst {
        id: welcome

        anchors.fill: parent
        visible: false
        authNode: signIn
        objIntro: intro

        SafeArea {
            Card {
                anchors.fill: signIn
                anchors.margins: -Theme.margin
                visible: splash.makeRoom
            }

            UIAuthLoginNode {
                id: signIn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 2 * Theme.margin
                height: buttons.implicitHeight
                visible: false
                anonymousOnDevice: true
                autoLoginAnonymous: true
                onDoAuth: welcome.SignInStarted()
                onAuthFailed: code => welcome.SignInFailed(code)

                WhenFirstShown {
                    id: buttons

                    width: parent.width

                    SignInButtons {
                        node: signIn
                    }
                }
            }
        }

        Rectangle {
            id: intro

            objectName: "Intro"
            anchors.fill: parent
            color: Theme.background

            WhenFirstShown {
                anchors.fill: parent

                SafeArea {
                    UIIntroduction2Layout {
                        anchors.fill: parent
                        loginWithAnonymous: false
                        onFinished: welcome.Login()
                    }
                }
            }
        }
    }

    LoadingFadeControl {
        anchors.fill: parent
        container: cover
        fade: fade
        onEnding: cover.logo.triggered("Play")

        SplashBackdrop {
            id: cover
        }

        Rectangle {
            id: fade

            objectName: "loadingFade"
            anchors.fill: parent
            color: Theme.background
        }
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
