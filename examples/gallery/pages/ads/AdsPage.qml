import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Monetization

GalleryPage {
    title: qsTrId("TXT_GALLERY_ADS")
    summary: qsTrId("TXT_GALLERY_ADS_SUMMARY")
    iconName: "campaign"
    section: GalleryPage.Monetization

    BannerDemo {
        ScrollColumn {
            anchors.fill: parent

            DemoCard {
                id: buttons

                title: qsTrId("TXT_GALLERY_ADS")
                note: qsTrId("TXT_GALLERY_ADS_NOTE")

                UIRewardAdsButtonLayout {
                    objectName: "rewarded"
                    Layout.fillWidth: true
                    onAdsRewarded: buttons.note = qsTrId("TXT_GALLERY_ADS_EARNED")
                    onAdsCanceled: buttons.note = qsTrId("TXT_GALLERY_ADS_CLOSED")
                }

                UIInterstitialButtonLayout {
                    objectName: "interstitial"
                    Layout.fillWidth: true
                }

                UIRewardInterstitialButtonLayout {
                    objectName: "rewardInter"
                    Layout.fillWidth: true
                }
            }

            UINativeAdsLayout {
                Layout.fillWidth: true
            }
        }

        UIAdsBannerBackgroundLayout {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
