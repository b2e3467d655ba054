import QtQuick
import Vela.Gallery
import Vela.Legacy

GalleryPage {
    title: qsTrId("TXT_GALLERY_LOBBY")
    summary: qsTrId("TXT_GALLERY_LOBBY_SUMMARY")
    iconName: "meeting_room"
    section: GalleryPage.Legacy

    LobbyManagerLayout {
        objectName: "lobby"
        anchors.fill: parent
    }
}
