import QtQuick
import QtQuick.Templates as T
import Vela.Controls
import Vela.Engine

// The base of everything that can be tapped: a rounded fill with hover, press and focus looks.
// Use it directly for a tappable row or card, and give it a `text` as its accessible name.
T.Button {
    id: control

    property color color: "transparent"
    property color borderColor: "transparent"
    // The colour that hovering and pressing blend in.
    property color tint: Theme.text
    property real radius: Theme.controlRadius
    // Clicks are reported to analytics under this and the objectName, unless it is "General".
    property string category: "General"
    // Raised with each click.
    property var gameEvents: []
    property bool quiet: false

    // Runs the click handlers, without the report and the game events.
    function clickQuietly() {
        quiet = true;
        clicked();
        quiet = false;
    }

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: {
        if (quiet)
            return;
        UiEvents.reportClick(control, category);
        for (const gameEvent of gameEvents)
            UiEvents.raise(gameEvent);
    }

    background: Rectangle {
        radius: control.radius
        color: control.color
        border.color: control.borderColor
        border.width: control.borderColor.a > 0 ? 1 : 0

        Rectangle {
            anchors.fill: parent
            radius: control.radius
            color: control.tint
            opacity: control.down ? 0.14 : control.hovered && control.enabled ? 0.06 : 0

            Behavior on opacity {
                NumberAnimation { duration: Theme.quickMotion }
            }
        }

        FocusRing {
            visible: control.visualFocus
            innerRadius: control.radius
        }
    }

    HoverHandler {
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
