import QtQuick
import Vela.Controls

// The price before a promotion, struck out.
Label {
    visible: text !== ""
    font: Qt.font({ family: Theme.body.family, pixelSize: Theme.body.pixelSize, strikeout: true })
    color: Theme.secondaryText
}
