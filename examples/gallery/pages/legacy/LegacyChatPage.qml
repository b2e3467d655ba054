import QtQuick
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

        Loader {
            anchors.fill: parent
            active: demo.marked

            sourceComponent: ChatControllerLayout {
                objectName: "chatController"
            }
        }
    }
}
