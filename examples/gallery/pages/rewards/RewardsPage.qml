import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_REWARDS")
    summary: qsTrId("TXT_GALLERY_REWARDS_SUMMARY")
    iconName: "redeem"
    section: GalleryPage.Rewards

    RewardsDemo {
        id: demo

        offer: offerNode
        lockedOffer: lockedNode
        granted: grantedList

        ScrollColumn {
            anchors.fill: parent

            RowLayout {
                spacing: 8

                CounterPill { id: coins; objectName: "coinCounter"; currencyId: 1002; picture: "coin" }
                CounterPill { id: stars; objectName: "starCounter"; statId: 9501; picture: "star" }
                CounterPill { id: tonics; itemId: 9511; picture: "potion" }
                CounterPill { id: keys; chestId: 9520; picture: "key" }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_REWARDS_BUNDLE")
                note: qsTrId("TXT_GALLERY_REWARDS_BUNDLE_NOTE")

                UIBaseRewardNodeLayout {
                    id: offerNode

                    objectName: "offer"
                    Layout.fillWidth: true
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_REWARDS_GRANTED")
                note: grantedList.implicitHeight > 0 ? "" : qsTrId("TXT_GALLERY_REWARDS_NOTHING")

                UIConsumedRewardsLayout {
                    id: grantedList

                    Layout.fillWidth: true
                }

                DemoButton {
                    objectName: "offerAgain"
                    visible: offerNode.claimed
                    text: qsTrId("TXT_GALLERY_REWARDS_AGAIN")
                    onClicked: demo.OfferAgain()
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_REWARDS_LOCKED")

                UIBaseRewardNodeLayout {
                    id: lockedNode

                    Layout.fillWidth: true
                }
            }
        }

        // Where the bursts begin.
        Item {
            x: demo.width / 2
            y: 240

            SoundyPlayer { id: fanfare; soundyData.soundName: "Reward"; singleChannel: true }
            SoundyPlayer { id: clink; soundyData.soundName: "Coin"; singleChannel: true }

            AnimExploseConfig { id: coinBurst; target: coins.iconItem; radius: 220; bumpTarget: true }
            AnimExploseConfig { id: starBurst; target: stars.iconItem; radius: 160; bumpTarget: true }
            AnimDropConfig { id: tonicDrop; target: tonics.iconItem; bumpTarget: true }
            AnimDropConfig { id: keyDrop; target: keys.iconItem; bumpTarget: true }

            CollectCurrencyHandler { animConfig: coinBurst; uiCurrency: coins; startSfx: fanfare; collectSfx: clink }
            CollectStatHandler { animConfig: starBurst; uiUserStat: stars }
            CollectItemHandler { animConfig: tonicDrop; itemType: 9510 }
            CollectChestKeyHandler { animConfig: keyDrop }
        }
    }
}
