import QtQuick
import Vela.Controls
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_LANGUAGE")
    summary: qsTrId("TXT_GALLERY_LANGUAGE_SUMMARY")
    iconName: "translate"
    section: GalleryPage.Toolkit

    UILanguageScrollerLayout {}
}
