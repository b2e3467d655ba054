import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

UIBattlePassSeason {
    id: root

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    countDownTime: countdown
    seasonTerm: "TXT_PASS_SEASON"

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "seasonText"
            Layout.fillWidth: true
            text: root.seasonText
            font: Theme.heading
        }

        Icon {
            name: "schedule"
            size: 18
            color: Theme.secondaryText
        }

        UICountDownTimeLayout {
            id: countdown

            objectName: "seasonCountdown"
            color: Theme.secondaryText
            font: Theme.captionStrong
        }
    }
}
