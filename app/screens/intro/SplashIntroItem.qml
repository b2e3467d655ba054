import QtQuick
import QtQuick.Layouts
import Vela.Controls

// One page of the intro.
ColumnLayout {
    id: item

    // Has `icon`, `title` and `describe`.
    required property var page
    property real iconSize: 280

    spacing: 8

    Image {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: item.iconSize
        Layout.preferredHeight: item.iconSize
        Layout.bottomMargin: Theme.margin
        source: item.page.icon
        sourceSize: Qt.size(280, 280)
    }

    Label {
        Layout.fillWidth: true
        text: item.page.title
        font: Theme.title
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        Layout.fillWidth: true
        text: item.page.describe
        color: Theme.secondaryText
        horizontalAlignment: Text.AlignHCenter
    }
}
