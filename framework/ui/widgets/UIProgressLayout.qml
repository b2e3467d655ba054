import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

UIProgress {
    id: root

    property alias fillColor: bar.fillColor
    property alias percentVisible: bar.textVisible

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    progressBar: bar

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "progressText"
            Layout.minimumWidth: 40
            text: root.text
            font: Theme.captionStrong
        }

        UIProgressBarLayout {
            id: bar

            Layout.fillWidth: true
        }
    }
}
