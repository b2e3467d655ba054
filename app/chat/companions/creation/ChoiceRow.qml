import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A row of the form that opens a popup, and shows what was chosen there.
Pressable {
    id: control

    required property string iconName
    required property string chosen

    Layout.fillWidth: true
    padding: 14
    color: Theme.surface
    borderColor: Theme.outline

    contentItem: RowLayout {
        spacing: 14

        Icon {
            name: control.iconName
            color: Theme.accentText
        }

        ColumnLayout {
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: control.text
                font: Theme.bodyStrong
            }

            Label {
                objectName: "chosen"
                Layout.fillWidth: true
                text: control.chosen || qsTrId("TXT_COMPANION_NOT_CHOSEN")
                font: Theme.caption
                color: control.chosen ? Theme.accentText : Theme.secondaryText
            }
        }

        Icon {
            name: "chevron_right"
            color: Theme.secondaryText
        }
    }
}
