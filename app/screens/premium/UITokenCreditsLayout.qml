import QtQuick
import Vela.Controls
import Vela.Screens

UITokenCredits {
    id: root

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        width: parent.width
        // Markup is meant here; the only part that is not the app's own is a number.
        textFormat: Text.StyledText
        text: root.creditLabel
    }
}
