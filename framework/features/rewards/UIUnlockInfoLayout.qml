import QtQuick
import Vela.Controls
import Vela.Features

UIUnlockInfo {
    id: root

    implicitWidth: infoText.implicitWidth
    implicitHeight: infoText.implicitHeight

    Label {
        id: infoText

        objectName: "target"
        width: root.width
        text: root.target
        font: Theme.caption
        color: Theme.secondaryText
        wrapMode: Text.Wrap
    }
}
