import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Ui

UILanguageScroller {
    id: root

    container: list

    ScrollColumn {
        anchors.top: parent.top
        anchors.bottom: confirm.top
        width: parent.width

        ColumnLayout {
            id: list

            spacing: 8

            ViewTemplate {
                UILanguageButtonLayout {
                    Layout.fillWidth: true
                }
            }
        }
    }

    Button {
        id: confirm

        objectName: "confirmButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        text: qsTrId("TXT_WIDGET_CONFIRM")
        onClicked: root.Confirm()
    }
}
