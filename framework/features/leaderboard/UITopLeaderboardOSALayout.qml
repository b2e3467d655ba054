import QtQuick
import Vela.Features

UITopLeaderboardOSA {
    id: root

    objectName: "UITopLeaderboardOSA"
    implicitWidth: 320
    implicitHeight: 400

    LeaderboardListBody {
        anchors.fill: parent
        list: root
    }
}
