import QtQuick

// Keeps clicks, hovering and the wheel from whatever is behind its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
