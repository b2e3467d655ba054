import QtQuick
import Vela.Chat
import Vela.Controls

// A conversation, newest at the bottom. Only the rows in sight exist.
ConversationView {
    id: view

    required property UIChatTextOSA list

    signal hintClicked(string text)

    objectName: "chatList"
    model: list

    delegate: UIChatTextBoxItem {
        id: row

        width: view.width
        // Later, since sending removes the very row that was clicked.
        onHintClicked: text => Qt.callLater(view.hintClicked, text)

        ListView.onAdd: arrival.restart()

        NumberAnimation {
            id: arrival

            target: row
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.motion
            easing.type: Easing.OutCubic
        }
    }

    Connections {
        target: view.list

        function onScrollRequested() {
            view.showNewest();
        }
    }
}
