import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A button with a text and, optionally, an icon.
Pressable {
    id: control

    enum Kind { Primary, Secondary, Plain, Danger, Premium }

    property int kind: Button.Primary
    property string iconName
    // Shows a spinner in place of the icon.
    property bool busy: false
    property color textColor: [Theme.textOnAccent, Theme.text, Theme.accentText, Theme.textOnStatus, Theme.textOnStatus][kind]

    color: [Theme.accent, Theme.raised, "transparent", Theme.error, Theme.premium][kind]
    tint: textColor
    horizontalPadding: kind === Button.Plain ? 12 : 20
    verticalPadding: 8
    opacity: enabled ? 1 : Theme.disabledOpacity
    font: Theme.bodyStrong

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 8

            Spinner {
                visible: control.busy
                size: 20
                color: control.textColor
            }

            Icon {
                visible: control.iconName !== "" && !control.busy
                name: control.iconName
                size: 20
                color: control.textColor
            }

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: control.text
                font: control.font
                color: control.textColor
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
