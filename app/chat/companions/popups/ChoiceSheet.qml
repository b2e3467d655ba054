import QtQuick
import QtQuick.Layouts
import Vela.Controls

// The look of a choice popup: a question, the chips that are put in it, and a save button.
PopupSheet {
    id: sheet

    property alias question: label.text
    property alias chips: holder.data

    signal saved

    Label {
        id: label

        Layout.fillWidth: true
        color: Theme.secondaryText
    }

    ColumnLayout {
        id: holder
    }

    Button {
        objectName: "saveButton"
        Layout.fillWidth: true
        text: qsTrId("TXT_COMPANION_SAVE")
        onClicked: sheet.saved()
    }
}
