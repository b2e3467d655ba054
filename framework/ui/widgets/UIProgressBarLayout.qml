import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

UIProgressBar {
    id: root

    property alias fillColor: image.fillColor
    property alias textVisible: progressText.visible

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    percent: 0

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 8

        ProgressBar {
            id: image

            Layout.fillWidth: true
            value: root.fill
        }

        Label {
            id: progressText

            objectName: "percentText"
            Layout.minimumWidth: 36
            text: root.text
            font: Theme.caption
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignRight
        }
    }
}
