import QtQuick
import Vela.Controls
import Vela.Screens

UIUserName {
    id: root

    property alias font: label.font

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        objectName: "userName"
        width: parent.width
        text: root.tmpName || qsTrId("TXT_ACCOUNT_NO_NAME")
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
