import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Monetization
import Vela.Ui

UIIAPPackageGroupRefreshTime {
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    refreshTime: countdown

    RowLayout {
        id: row

        spacing: 4

        Label {
            text: qsTrId("TXT_OFFER_REFRESH")
            font: Theme.caption
            color: Theme.secondaryText
        }

        UICountDownTimeLayout {
            id: countdown

            font: Theme.captionStrong
        }
    }
}
