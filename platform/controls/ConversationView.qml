import QtQuick
import Vela.Controls

// A list with its newest row at the bottom (row 0). While the reader is at the newest row, it
// stays in sight, whatever changes the height of the view or of its rows, and when the view comes
// back from being hidden. A reader who has scrolled back stays where they are.
ListView {
    id: view

    // Changed only by the reader's own scrolling, and by a new list or showNewest().
    property bool atNewest: true

    function keepNewest() {
        if (atNewest && !moving && !bar.pressed)
            positionViewAtBeginning();
    }

    // For a message of the reader's own, which they want to see whatever they were reading.
    function showNewest() {
        if (!moving) {
            atNewest = true;
            positionViewAtBeginning();
        }
    }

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

    Connections {
        target: view.model
        ignoreUnknownSignals: true

        function onModelReset() {
            view.atNewest = true;
            view.keepNewest();
        }
    }
}
