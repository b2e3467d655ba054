import QtQuick
import Vela.Controls
import Vela.Monetization

UIRewardInterstitialButton {
    id: root

    property alias text: face.readyText

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    AdsButtonFace {
        id: face

        source: root
        kind: Button.Secondary
        readyText: qsTrId("TXT_ADS_SHOW_REWARD_INTER")
    }
}
