import QtQuick
import Vela.Core
import Vela.Ui

UIConsumedRewards {
    implicitHeight: flow.implicitHeight
    container: flow

    Flow {
        id: flow

        width: parent.width
        spacing: 4

        ViewTemplate {
            UIConsumedRewardLayout {}
        }
    }
}
