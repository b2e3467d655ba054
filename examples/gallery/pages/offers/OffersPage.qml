import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Monetization

GalleryPage {
    title: qsTrId("TXT_GALLERY_OFFERS")
    summary: qsTrId("TXT_GALLERY_OFFERS_SUMMARY")
    iconName: "local_offer"
    section: GalleryPage.Monetization

    ScrollColumn {
        UIIAPPackageLayout {
            objectName: "starterPack"
            packageId: 8101
        }

        UIIAPPackageLayout {
            objectName: "coinPile"
            packageId: 8102
        }

        RowLayout {
            Label {
                Layout.fillWidth: true
                text: qsTrId("TXT_GALLERY_OFFERS_DAILY")
                font: Theme.heading
            }

            UIIAPPackageGroupRefreshTimeLayout {
                objectName: "dailyRefresh"
                groupId: 8120
            }
        }

        UIIAPPackageGroupLayout {
            objectName: "dailyDeals"
            groupId: 8120
            statusSort: true
            showSoldOut: true
        }
    }
}
