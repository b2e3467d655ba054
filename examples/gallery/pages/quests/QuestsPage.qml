import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_QUESTS")
    summary: qsTrId("TXT_GALLERY_QUESTS_SUMMARY")
    iconName: "flag"
    section: GalleryPage.Features

    ScrollColumn {
        RowLayout {
            spacing: 8

            CounterPill { objectName: "coinCounter"; currencyId: 1002; picture: "coin" }
            CounterPill { objectName: "diamondCounter"; currencyId: 1004; picture: "diamond" }
            CounterPill { objectName: "starCounter"; statId: 9501; picture: "star" }
        }

        PlayBar {
            UILocationLayout {
                location: 8380
            }
        }

        UIQuestGroupLayout {
            objectName: "dailyQuests"
            title: qsTrId("TXT_GALLERY_QUESTS_DAILY")
            groupId: 8310
            showPoints: true
            statusSorting: true
        }

        UIQuestGroupLayout {
            objectName: "voyageQuests"
            title: qsTrId("TXT_GALLERY_QUESTS_VOYAGE_GROUP")
            note: qsTrId("TXT_GALLERY_QUESTS_VOYAGE_NOTE")
            groupId: 8320
        }

        UIQuestGroupLayout {
            objectName: "firstQuests"
            title: qsTrId("TXT_GALLERY_QUESTS_FIRST")
            note: qsTrId("TXT_GALLERY_QUESTS_FIRST_NOTE")
            groupId: 8330
            statusSorting: true
        }

        UIQuestGroupLayout {
            objectName: "explorerQuests"
            title: qsTrId("TXT_GALLERY_QUESTS_EXPLORER")
            groupId: 8340
        }
    }
}
