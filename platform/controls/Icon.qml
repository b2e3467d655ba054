import QtQuick
import Vela.Controls

// A Material icon by its name, such as "arrow_back".
Item {
    id: icon

    property alias name: glyph.text
    property alias color: glyph.color
    property int size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph

        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.family: "Material Icons"
        font.pixelSize: icon.size
        color: Theme.text
    }
}
