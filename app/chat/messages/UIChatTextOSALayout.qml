import QtQuick
import Vela.Chat
import Vela.Controls

// A conversation, newest at the bottom. Only the rows in sight exist. While the reader is at the
// newest row it stays in sight, whatever changes the height of the view or of its rows.
ListView {
    id: view

    required property UIChatTextOSA list
    // Changed only by the reader's own scrolling, and by a new conversation or message.
    property bool atNewest: true

    signal hintClicked(string text)

    function keepNewest() {
        if (atNewest && !moving && !bar.pressed)
            positionViewAtBeginning();
    }

    objectName: "chatList"
    model: list
    verticalLayoutDirection: ListView.BottomToTop
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    reuseItems: true
    clip: true

    onMovementEnded: atNewest = atYEnd
    onHeightChanged: keepNewest()
    onContentHeightChanged: keepNewest()
    onCountChanged: keepNewest()
    // A hidden view is laid out again when it comes back.
    onVisibleChanged: if (visible)
        Qt.callLater(keepNewest)

    ScrollBar.vertical: ScrollBar {
        id: bar

        onPressedChanged: if (!pressed)
            view.atNewest = view.atYEnd
    }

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
            if (!view.moving) {
                view.atNewest = true;
                view.positionViewAtBeginning();
            }
        }

        function onModelReset() {
            view.atNewest = true;
            view.keepNewest();
        }
    }
}
