import QtQuick
import Vela.Features

UIRangeLeaderboardOSA {
    id: root

    objectName: "UIRangeLeaderboardOSA"
    implicitWidth: 320
    implicitHeight: 400

    LeaderboardListBody {
        anchors.fill: parent
        list: root
    }
}
