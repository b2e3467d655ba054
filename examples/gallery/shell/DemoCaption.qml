import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A title with a line of explanation below it.
ColumnLayout {
    property alias title: titleLabel.text
    property alias note: noteLabel.text

    spacing: 2

    Label {
        id: titleLabel

        Layout.fillWidth: true
        font: Theme.bodyStrong
    }

    Label {
        id: noteLabel

        Layout.fillWidth: true
        visible: text !== ""
        font: Theme.caption
        color: Theme.secondaryText
    }
}
