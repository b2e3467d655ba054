import QtQuick
import Vela.Controls

// A row that scrolls sideways between the page's margins.
ListView {
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    reuseItems: true
    spacing: 12

    header: Item {
        width: Theme.margin
    }

    footer: Item {
        width: Theme.margin
    }

    onModelChanged: positionViewAtBeginning()
}
