import QtQuick
import Vela.Controls
import Vela.Screens

UIVersion {
    id: root

    prefix: qsTrId("TXT_INTRO_VERSION") + " "
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        width: parent.width
        text: root.text
        font: Theme.caption
        color: Theme.secondaryText
    }
}
