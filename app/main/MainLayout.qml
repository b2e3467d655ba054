import QtQuick
import QtQuick.Layouts
import Vela.Backend
import Vela.Chat
import Vela.Common
import Vela.Controls
import Vela.Core
import Vela.Engine
import Vela.Features
import Vela.Image
import Vela.Main
import Vela.Monetization
import Vela.Screens
import Vela.Ui

// The main scene. It shows from the end of a boot until the next one begins.
MainView {
    id: root

    name: "Main"
    objectName: "Main"
    pages: pages

    SafeArea {
        // Developer profile only: it floats at the right, below the header.
        ButtonOpenCheat {
            id: openCheat

            objectName: "btnOpenCheat"
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: header.height + 8
            width: Theme.touchTarget
            height: Theme.touchTarget
            z: 1

            IconButton {
                anchors.fill: parent
                color: Theme.raised
                borderColor: Theme.outline
                iconName: "bug_report"
                iconColor: Theme.secondaryText
                text: qsTrId("TXT_CHEAT_OPEN")
                onClicked: openCheat.Open()
            }
        }

        PageHeader {
            id: header

            width: parent.width
            backVisible: false
            titleYields: true
            title: qsTrId("TXT_SPLASH_NAME")

            UIPremiumButtonLayout {}

            IconButton {
                objectName: "historyButton"
                iconName: "history"
                text: qsTrId("TXT_MAIN_HISTORY")
                onClicked: root.OpenHistory()
            }

            UIShowAccountButtonLayout {
                Layout.rightMargin: 4
            }
        }

        UIPages {
            id: pages

            anchors.fill: parent
            anchors.topMargin: header.height
            labelContainer: bottomMenu
            contentContainer: contents
            cursor: bottomMenu.cursor
            scrollDuration: 0.2
            playAnimation: false
            dragEnabled: false

            Item {
                id: contents

                anchors.fill: parent
                anchors.bottomMargin: bottomMenu.height + (banner.visible ? banner.height : 0)

                UITabContent {
                    id: chatPage

                    ChatTextManagerLayout {
                        id: generalChat

                        anchors.fill: parent
                        onStreamingChanged: {
                            root.SetNoChangeTab(streaming);
                            if (!streaming)
                                tutorials.OnAnswerEnded();
                        }
                        onMessageSent: {
                            root.ChatSent();
                            tutorials.OnChatMessageSent();
                        }
                    }

                    // Its first tip points at a suggestion, so it waits until one is there: the
                    // greeting that brings them comes only with the tab's first start in a run.
                    UITutorialTrigger {
                        id: chatTutorial

                        visible: generalChat.list.suggesting
                        activeOnStart: true
                        tutorialId: 1
                    }

                    // It waits for the chat tutorial, and so plays on a later visit.
                    UITutorialTrigger {
                        id: pictureTutorial

                        activeOnStart: true
                        tutorialId: 2
                    }
                }

                // The other pages are made when they first show.
                UITabContent {
                    id: botsPage

                    page: ChatAssistantManagerLayout {
                        anchors.fill: parent
                        onStreamingChanged: root.SetNoChangeTab(streaming)
                        onMessageSent: root.ChatSent()
                    }
                }

                UITabContent {
                    id: imagePage

                    page: ChatImageManagerLayout {
                        anchors.fill: parent
                    }
                }

                UITabContent {
                    id: promptsPage

                    page: BrowerTabLayout {
                        anchors.fill: parent
                    }
                }

                UITabContent {
                    id: voicePage

                    page: ChatSoundManagerLayout {
                        anchors.fill: parent
                        onStreamingChanged: root.SetNoChangeTab(streaming)
                        onMessageSent: root.ChatSent()
                    }
                }

                UITabContent {
                    id: gamesPage

                    page: TabMiniGameManagerLayout {
                        anchors.fill: parent
                    }
                }

                UITabContent {
                    id: companionsPage

                    page: AILoversManagerLayout {
                        anchors.fill: parent
                        onStreamingChanged: root.SetNoChangeTab(streaming)
                        onMessageSent: root.ChatSent()
                    }
                }
            }

            SoundBubble {
                anchors.fill: contents
            }

            TutorialController {
                id: tutorials

                chatTrigger: chatTutorial
                textToImageTrigger: pictureTutorial
            }

            UIAdsBannerBackgroundLayout {
                id: banner

                anchors.bottom: bottomMenu.top
                width: parent.width
            }

            UITabBar {
                id: bottomMenu

                anchors.bottom: parent.bottom
                width: parent.width
                enabled: !root.notCleck

                UITabItemLayout {
                    objectName: "chatTab"
                    text: qsTrId("TXT_MAIN_CHAT")
                    iconName: "chat_bubble"
                    tabContent: chatPage
                }

                UITabItemLayout {
                    objectName: "botsTab"
                    text: qsTrId("TXT_MAIN_BOTS")
                    iconName: "people"
                    tabContent: botsPage
                }

                UITabItemLayout {
                    id: imageTab

                    objectName: "imageTab"
                    text: qsTrId("TXT_MAIN_IMAGE")
                    iconName: "image"
                    tabContent: imagePage

                    UITutorialStepFocusExt {
                        anchors.fill: parent
                        button: imageTab
                        tutorialStepIds: [201]
                    }
                }

                UITabItemLayout {
                    id: promptsTab

                    objectName: "promptsTab"
                    Layout.preferredWidth: 1.2
                    text: qsTrId("TXT_MAIN_PROMPTS")
                    iconName: "lightbulb_outline"
                    tabContent: promptsPage
                }

                UITabItemLayout {
                    id: voiceTab

                    objectName: "voiceTab"
                    text: qsTrId("TXT_MAIN_VOICE")
                    iconName: "mic"
                    tabContent: voicePage
                }

                UITabItemLayout {
                    id: gamesTab

                    objectName: "gamesTab"
                    text: qsTrId("TXT_MAIN_GAMES")
                    iconName: "videogame_asset"
                    tabContent: gamesPage
                }

                UITabItemLayout {
                    objectName: "companionsTab"
                    Layout.preferredWidth: 1.8
                    text: qsTrId("TXT_MAIN_COMPANIONS")
                    iconName: "favorite"
                    tabContent: companionsPage
                }
            }
        }

        MiniGameViewLayout {
            anchors.fill: parent
        }
    }

    Cheat {
        objectName: "cheat"
    }

    QuestProgressDrawerLayout {}

    UIShopManager {}

    GameEventListener {
        gameEvent: "GoToMain"
        onRaised: root.ShowView()
    }

    GameEventListener {
        gameEvent: "Reboot"
        onRaised: root.HideView()
    }
}
