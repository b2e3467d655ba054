import QtQuick
import Vela.Controls
import Vela.Core
import Vela.Features

UICenterLeaderboard {
    id: root

    objectName: "UICenterLeaderboard"
    implicitWidth: 320
    implicitHeight: root.count > 0 ? column.implicitHeight : placeholder.implicitHeight
    container: column

    Column {
        id: column

        width: parent.width
        spacing: 8
        visible: root.count > 0

        ViewTemplate {
            UILeaderboardRecordLayout {
                width: column.width
            }
        }
    }

    Placeholder {
        id: placeholder

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 280)
        visible: root.count === 0
        loading: root.loading
        iconName: "leaderboard"
        title: loading ? qsTrId("TXT_LEADERBOARD_LOADING") : qsTrId("TXT_LEADERBOARD_EMPTY")
    }
}
