import QtQuick
import Vela.Controls
import Vela.Ui

UIVersionText {
    id: root

    implicitWidth: versionTxt.implicitWidth
    implicitHeight: versionTxt.implicitHeight

    Label {
        id: versionTxt

        objectName: "versionTxt"
        text: root.text
        font: Theme.caption
        color: Theme.secondaryText
    }
}
