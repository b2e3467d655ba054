import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_BOTS")
    summary: qsTrId("TXT_GALLERY_BOTS_SUMMARY")
    iconName: "people"
    section: GalleryPage.Toolkit

    ScrollColumn {
        BotsDemo {
            id: demo
        }

        // Empty, as on the earlier screens.
        UIRoleBotOSA {
            visible: false
        }

        ChatHandler {
            visible: false
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_BOTS_CATEGORIES")
            note: qsTrId("TXT_GALLERY_BOTS_CATEGORIES_NOTE")

            RoleBotHander {
                Layout.fillWidth: true
                categories: demo.categories
            }

            RoleBotAllHander {
                Layout.fillWidth: true
                Layout.leftMargin: -Theme.margin
                Layout.rightMargin: -Theme.margin
                clip: true
                categories: demo.categories
                onPicked: personalities.visible ? personalities.OnHide() : personalities.OnShow()
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_BOTS_OLDER_SPEAK")
            note: qsTrId("TXT_GALLERY_BOTS_OLDER_SPEAK_NOTE")

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                TextField {
                    id: spoken

                    objectName: "olderSpeakText"
                    Layout.fillWidth: true
                    text: qsTrId("TXT_GALLERY_BOTS_OLDER_SPEAK_SAMPLE")
                }

                UIButtonAudio {
                    id: olderSpeak

                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    text: spoken.text

                    IconButton {
                        objectName: "olderSpeakButton"
                        anchors.fill: parent
                        iconName: "volume_up"
                        text: qsTrId("TXT_GALLERY_BOTS_OLDER_SPEAK")
                        onClicked: olderSpeak.OnButtonClicked()
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_BOTS_PERSONALITIES")

            InForBotManagerLayout {
                id: personalities

                Layout.fillWidth: true
            }
        }
    }
}
