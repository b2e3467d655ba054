import QtQuick
import Vela.Controls

Label {
    width: parent.width
    padding: Theme.margin
    bottomPadding: 10
    font: Theme.heading
}
