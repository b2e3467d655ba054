import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

// Chooses a row of a table and a whole number to apply to it.
ColumnLayout {
    id: root

    required property var rows
    property alias title: heading.text
    property alias number: field.text
    property alias numberName: field.placeholderText
    property alias verb: apply.text
    // An empty field then stands for -1.
    property bool optional: false
    property int chosen: 0

    signal applied(int rowId, int number)

    spacing: 4

    Label {
        id: heading

        font: Theme.bodyStrong
    }

    ScrollRectExt {
        Layout.fillWidth: true
        implicitHeight: chips.height
        contentWidth: chips.width
        vertical: false

        Row {
            id: chips

            spacing: 8

            Repeater {
                model: root.rows.length

                Chip {
                    required property int index
                    readonly property var row: root.rows[index]

                    objectName: row.name
                    text: row.value === "" ? row.name : row.name + " · " + row.value
                    selected: index === root.chosen
                    onClicked: root.chosen = index
                }
            }
        }
    }

    RowLayout {
        spacing: 8

        TextField {
            id: field

            objectName: "number"
            Layout.fillWidth: true
            validator: IntValidator { locale: "C" }
        }

        Button {
            id: apply

            objectName: "apply"
            Layout.preferredWidth: 96
            enabled: root.rows.length > 0 && (field.acceptableInput || (root.optional && field.length === 0))
            onClicked: root.applied(root.rows[root.chosen].id, field.length === 0 ? -1 : Number(field.text))
        }
    }
}
