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
            title: qsTrId("TXT_GALLERY_BOTS_PERSONALITIES")

            InForBotManagerLayout {
                id: personalities

                Layout.fillWidth: true
            }
        }
    }
}
