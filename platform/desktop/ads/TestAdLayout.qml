import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Desktop

TestAd {
    id: root

    PopupPage {
        popup: root
        title: qsTrId("TXT_TEST_AD_OF").arg(root.format === "REWARDED" ? qsTrId("TXT_TEST_AD_REWARDED")
                                            : root.format === "APP_OPEN" ? qsTrId("TXT_TEST_AD_APP_OPEN")
                                            : qsTrId("TXT_TEST_AD_INTERSTITIAL"))

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 16

            TestAdPicture {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Label {
                Layout.fillWidth: true
                text: root.rewarded && root.secondsLeft > 0 ? qsTrId("TXT_TEST_AD_NOTE_REWARDED") : qsTrId("TXT_TEST_AD_NOTE")
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
            }

            Button {
                objectName: "finishAd"
                Layout.fillWidth: true
                visible: root.rewarded
                enabled: root.secondsLeft === 0
                text: enabled ? qsTrId("TXT_TEST_AD_COLLECT") : qsTrId("TXT_TEST_AD_REWARD_IN").arg(root.secondsLeft)
                onClicked: root.Hide()
            }

            Button {
                objectName: "closeAd"
                Layout.fillWidth: true
                kind: Button.Secondary
                text: qsTrId("TXT_TEST_AD_CLOSE")
                onClicked: root.Hide()
            }
        }
    }
}
