import QtQuick
import Vela.Core
import Vela.Ui

UIUnlockContents {
    implicitHeight: flow.implicitHeight
    container: flow

    Flow {
        id: flow

        width: parent.width
        spacing: 8

        ViewTemplate {
            UIUnlockContentLayout {}
        }
    }
}
