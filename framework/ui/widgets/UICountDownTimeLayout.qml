import QtQuick
import Vela.Controls
import Vela.Ui

UICountDownTime {
    id: root

    property alias font: timeText.font
    property alias color: timeText.color

    implicitWidth: timeText.implicitWidth
    implicitHeight: timeText.implicitHeight

    Label {
        id: timeText

        objectName: "timeText"
        anchors.centerIn: parent
        text: root.text
        font: Theme.bodyStrong
    }
}
