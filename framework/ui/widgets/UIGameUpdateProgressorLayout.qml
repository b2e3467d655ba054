import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Ui

UIGameUpdateProgressor {
    implicitHeight: column.visible ? column.implicitHeight : 0
    progressor: download

    Progressor {
        id: download

        anchors.fill: parent

        ColumnLayout {
            id: column

            objectName: "download"
            width: parent.width
            visible: false
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: qsTrId("TXT_WIDGET_DOWNLOADING").arg(Math.round(download.progress * 100))
                font: Theme.caption
                color: Theme.secondaryText
            }

            ProgressBar {
                Layout.fillWidth: true
                value: download.progress
            }
        }
    }
}
