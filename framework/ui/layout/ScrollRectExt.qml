import QtQuick

// A scroll view that keeps the gestures along its own axes, and leaves the others to the enclosing
// scroll view or UIPages.
Flickable {
    property bool horizontal: true
    property bool vertical: true

    flickableDirection: horizontal && vertical ? Flickable.HorizontalAndVerticalFlick : horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    interactive: (horizontal && contentWidth > width) || (vertical && contentHeight > height)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
}
