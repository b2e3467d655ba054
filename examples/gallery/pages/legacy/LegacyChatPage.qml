import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Legacy

GalleryPage {
    title: qsTrId("TXT_GALLERY_LEGACY_CHAT")
    summary: qsTrId("TXT_GALLERY_LEGACY_CHAT_SUMMARY")
    iconName: "forum"
    section: GalleryPage.Legacy

    LegacyChatDemo {
        id: demo

        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // The ways into the screen that no screen of the app takes.
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                visible: loader.item !== null
                spacing: 6

                DemoButton {
                    objectName: "startWelcome"
                    text: qsTrId("TXT_GALLERY_LEGACY_WELCOME")
                    onClicked: loader.item.Init()
                }

                DemoButton {
                    objectName: "startRole"
                    text: qsTrId("TXT_GALLERY_LEGACY_ROLE")
                    onClicked: demo.StartRole(loader.item)
                }

                DemoButton {
                    objectName: "startPicture"
                    text: qsTrId("TXT_GALLERY_LEGACY_PICTURE")
                    onClicked: demo.StartPicture(loader.item)
                }

                DemoButton {
                    objectName: "startBot"
                    text: qsTrId("TXT_GALLERY_LEGACY_BOT")
                    onClicked: loader.item.SelectBot(0)
                }
            }

            Loader {
                id: loader

                Layout.fillWidth: true
                Layout.fillHeight: true
                active: demo.marked

                sourceComponent: ChatControllerLayout {
                    objectName: "chatController"
                }
            }
        }
    }
}
