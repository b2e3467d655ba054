import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Monetization
import Vela.Screens

EarnRewardPopup {
    id: root

    uIRewardAdsButton: rewardButton

    PopupCard {
        popup: root
        title: qsTrId("TXT_PREMIUM_EARN_TITLE")
        spacing: 16

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "stars"
            size: 56
            color: Theme.premium
        }

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_PREMIUM_EARN_TEXT")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.secondaryText
        }

        Label {
            objectName: "TextCountAds"
            Layout.fillWidth: true
            text: root.countText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.bodyStrong
        }

        UIRewardAdsButtonLayout {
            id: rewardButton

            objectName: "rewardAdsButton"
            Layout.fillWidth: true
            action: "earn_credit"
            text: qsTrId("TXT_PREMIUM_EARN_WATCH")
        }
    }
}
