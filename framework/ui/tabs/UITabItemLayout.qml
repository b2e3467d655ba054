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
    readonly property font labelFont: iconName === "" ? Theme.bodyStrong : Theme.captionStrong
    // How far the label must shrink to fit; a UITabBar shrinks all of its labels alike by the
    // smallest of these.
    readonly property real labelFit: Math.min(1, (width - 4) / Math.max(1, wholeLabel.advanceWidth))
    readonly property real labelScale: parent && parent.parent && parent.parent.labelScale !== undefined
                                       ? parent.parent.labelScale : labelFit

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
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 4
            height: metrics.height
            text: root.text
            font.family: root.labelFont.family
            font.weight: root.labelFont.weight
            font.pixelSize: Math.max(minimumPixelSize, Math.floor(root.labelFont.pixelSize * root.labelScale))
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

                font: root.labelFont
            }
        }
    }

    TextMetrics {
        id: wholeLabel

        font: root.labelFont
        text: root.text
    }
}
