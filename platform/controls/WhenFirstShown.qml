import QtQuick

// Makes what it holds when it is first shown, and keeps it from then on: a part of a screen that may
// never be seen, such as the first start's intro, costs the start nothing.
Loader {
    default property Component content

    active: false
    sourceComponent: content
    onVisibleChanged: if (visible) active = true
    Component.onCompleted: if (visible) active = true
}
