import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A tappable line of the account page: an icon, a text, and an arrow.
Pressable {
    id: row

    property string iconName
    property color iconColor: Theme.accentText

    Layout.fillWidth: true
    horizontalPadding: 4

    contentItem: RowLayout {
        spacing: 12

        Icon {
            name: row.iconName
            color: row.iconColor
        }

        Label {
            Layout.fillWidth: true
            text: row.text
        }

        Icon {
            name: "chevron_right"
            color: Theme.secondaryText
        }
    }
}
