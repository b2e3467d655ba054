import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

// A tab with a text and, optionally, an icon above it. In a RowLayout the tabs share the width.
UITabItem {
    id: root

    property string text
    property string iconName
    readonly property color color: selected ? Theme.accentText : Theme.secondaryText

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: iconName === "" ? Theme.touchTarget : 60

    Pressable {
        objectName: "button"
        anchors.fill: parent
        enabled: !root.selected
        text: root.text
        Accessible.role: Accessible.PageTab
        Accessible.selected: root.selected
        onClicked: root.InvokeClick()
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: name !== ""
            name: root.iconName
            color: root.color
        }

        Label {
            width: parent.width
            height: metrics.height
            text: root.text
            font: root.iconName === "" ? Theme.bodyStrong : Theme.captionStrong
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            color: root.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true

            FontMetrics {
                id: metrics

                font: root.iconName === "" ? Theme.bodyStrong : Theme.captionStrong
            }
        }
    }
}
