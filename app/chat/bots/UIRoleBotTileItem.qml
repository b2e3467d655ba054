import QtQuick
import Vela.Controls

// The chip of a category.
Chip {
    required property var modelData
    required property int currentFocus

    objectName: "chip " + text
    text: modelData.name
    selected: modelData.id === currentFocus
}
