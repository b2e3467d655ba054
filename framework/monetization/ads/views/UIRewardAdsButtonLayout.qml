import QtQuick
import Vela.Monetization

UIRewardAdsButton {
    id: root

    property alias text: face.readyText

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    AdsButtonFace {
        id: face

        source: root
        readyText: qsTrId("TXT_ADS_WATCH_REWARDED")
    }
}
