import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls

// The card of an e-mail account popup: its fields, the error line and the button that submits.
PopupCard {
    id: card

    required property EmailPopup form
    property alias fields: fields.data
    property alias actions: actions.data
    property alias submitName: submitButton.objectName
    property alias submitText: submitButton.text
    property alias backVisible: backButton.visible

    signal submitted

    popup: form
    closeVisible: !backButton.visible

    Binding {
        target: card.form
        property: "dismissible"
        value: !card.form.busy
    }

    ColumnLayout {
        id: fields

        spacing: 12
        Keys.onReturnPressed: card.submitted()
        Keys.onEnterPressed: card.submitted()
    }

    Label {
        objectName: "errorText"
        Layout.fillWidth: true
        // The line is kept free, so that the buttons do not jump.
        Layout.minimumHeight: 16
        text: card.form.errorText
        font: Theme.caption
        color: Theme.error
    }

    Button {
        id: submitButton

        Layout.fillWidth: true
        enabled: !card.form.busy
        busy: card.form.busy
        onClicked: card.submitted()
    }

    ColumnLayout {
        id: actions

        enabled: !card.form.busy
        spacing: 0

        Button {
            id: backButton

            objectName: "backButton"
            Layout.fillWidth: true
            kind: Button.Plain
            text: qsTrId("TXT_AUTH_BACK")
            onClicked: card.form.RequestClose()
        }
    }
}
