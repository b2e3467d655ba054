import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_DIALOGS")
    summary: qsTrId("TXT_GALLERY_DIALOGS_SUMMARY")
    iconName: "chat_bubble_outline"
    section: GalleryPage.App

    ScrollColumn {
        DialogsDemo {
            id: demo
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_DIALOGS_QUESTIONS")

            RowLayout {
                DemoButton {
                    objectName: "showError"
                    text: qsTrId("TXT_GALLERY_DIALOGS_ERROR")
                    onClicked: demo.ShowError()
                }

                DemoButton {
                    objectName: "showQuit"
                    text: qsTrId("TXT_GALLERY_DIALOGS_QUIT")
                    onClicked: demo.ShowQuit()
                }

                DemoButton {
                    objectName: "showRating"
                    text: qsTrId("TXT_GALLERY_DIALOGS_RATING")
                    onClicked: demo.ShowRating()
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_DIALOGS_NOTICES")

            RowLayout {
                DemoButton {
                    objectName: "showNotice"
                    text: qsTrId("TXT_GALLERY_DIALOGS_NOTICE")
                    onClicked: demo.ShowNotice(qsTrId("TXT_GALLERY_DIALOGS_COPIED"))
                }

                DemoButton {
                    objectName: "showSubscribed"
                    text: qsTrId("TXT_GALLERY_DIALOGS_SUBSCRIBED")
                    onClicked: demo.ShowSubscribed()
                }

                DemoButton {
                    objectName: "showWait"
                    text: qsTrId("TXT_GALLERY_DIALOGS_WAIT")
                    onClicked: demo.ShowWait()
                }
            }
        }
    }
}
