import QtQuick
import Vela.Features

UIMyLeaderboardRecord {
    id: root

    objectName: "myLeaderboard"
    implicitWidth: 320
    implicitHeight: body.implicitHeight

    LeaderboardRowBody {
        id: body

        anchors.fill: parent
        record: root
    }
}
