import QtQuick
import QtQuick.Templates as T
import Vela.Controls

// A thin bar, faint at rest so that a view that scrolls shows that there is more, and clear while
// it moves: `ScrollBar.vertical: ScrollBar {}`.
T.ScrollBar {
    id: control

    implicitWidth: 8
    implicitHeight: 8
    padding: 2
    minimumSize: 0.08
    visible: size < 1
    hoverEnabled: true

    contentItem: Rectangle {
        radius: 2
        color: Theme.secondaryText
        opacity: control.active ? 0.8 : 0.5

        Behavior on opacity {
            NumberAnimation { duration: Theme.motion }
        }
    }
}
