import QtQuick
import Vela.Common
import Vela.Controls

OutToChangeSizeText {
    id: root

    implicitHeight: label.implicitHeight
    onTextChanged: UpdateSize()

    Label {
        id: label

        width: parent.width
        text: root.text
        font: Qt.font({ family: Theme.body.family, pixelSize: root.fontSize })
    }
}
