import QtQuick
import Vela.Features

UILeaderboardRecord {
    id: root

    implicitWidth: 320
    implicitHeight: body.implicitHeight

    LeaderboardRowBody {
        id: body

        anchors.fill: parent
        record: root
    }
}
