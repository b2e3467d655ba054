import QtQuick
import QtQuick.Layouts
import Vela.Controls

// The look of a TwoButtonDialog, which is its `popup`. The dialog has escaped the two rich texts.
PopupCard {
    id: card

    readonly property var dialog: popup

    closeVisible: false

    Label {
        objectName: "titleText"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: text !== ""
        text: card.dialog.titleText
        textFormat: Text.RichText
        font: Theme.heading
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        objectName: "contentText"
        Layout.fillWidth: true
        visible: text !== ""
        text: card.dialog.contentText
        textFormat: Text.RichText
        color: Theme.secondaryText
        horizontalAlignment: Text.AlignHCenter
    }

    RowLayout {
        Layout.topMargin: 8
        spacing: 12

        Button {
            objectName: "noButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: card.dialog.noVisible
            kind: Button.Secondary
            text: card.dialog.txtNo
            onClicked: card.dialog.OnNoClick()
        }

        Button {
            objectName: "yesButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: card.dialog.txtYes
            onClicked: card.dialog.OnYesClick()
        }
    }
}
