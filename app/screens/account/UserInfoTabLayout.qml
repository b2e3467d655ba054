import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// The backend's user record, one line each.
UserInfoTab {
    id: root

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 4

        Repeater {
            model: [[qsTrId("TXT_ACCOUNT_INFO_ID"), root.userid, "userid"],
                    [qsTrId("TXT_ACCOUNT_INFO_SUB"), root.hasSubcrip, "hasSubcrip"],
                    [qsTrId("TXT_ACCOUNT_INFO_PLAN"), root.subscripPlan, "subscripPlan"],
                    [qsTrId("TXT_ACCOUNT_INFO_CREDIT"), root.tokenCredit, "tokenCredit"],
                    [qsTrId("TXT_ACCOUNT_INFO_AD"), root.lastWatchAdsTime, "LastWatchAdsTime"]]

            RowLayout {
                required property var modelData

                spacing: 8

                Label {
                    text: modelData[0]
                    font: Theme.caption
                    color: Theme.secondaryText
                }

                Label {
                    objectName: modelData[2]
                    Layout.fillWidth: true
                    text: modelData[1]
                    font: Theme.caption
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }
}
