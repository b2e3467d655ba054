import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A hint, with its price, and a lock over it while it cannot be used.
Pressable {
    id: control

    property string iconName
    property string caption
    property bool locked: false

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 64
    enabled: !locked
    color: Theme.surface
    borderColor: Theme.outline
    radius: Theme.controlRadius
    opacity: locked ? Theme.disabledOpacity : 1

    contentItem: Item {}

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 2

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: control.iconName
            color: Theme.accentText
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: control.caption
            font: Theme.captionStrong
            color: Theme.secondaryText
        }
    }

    Icon {
        objectName: "lock"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        visible: control.locked
        name: "lock"
        size: 16
        color: Theme.secondaryText
    }
}
