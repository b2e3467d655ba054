import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery

DemoCounter {
    id: root

    required property string picture
    readonly property alias iconItem: icon

    Layout.fillWidth: true
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surface
        border.color: Theme.outline
    }

    Image {
        id: icon

        x: 8
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/assets/images/rewards/" + root.picture + ".svg"
        sourceSize: Qt.size(24, 24)
    }

    Label {
        anchors.fill: parent
        anchors.leftMargin: 36
        text: root.text
        font: Theme.captionStrong
        verticalAlignment: Text.AlignVCenter
    }
}
