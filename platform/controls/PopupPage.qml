import QtQuick
import Vela.Controls
import Vela.Engine

// A popup's look as a whole page with a header. Its children share the space below the header.
Rectangle {
    id: page

    required property UIPopup popup
    default property alias content: body.data
    property alias title: header.title
    // Buttons at the right of the header.
    property alias actions: actionRow.data

    x: (1 - popup.openness) * 48
    width: parent.width
    height: parent.height
    color: Theme.background
    opacity: Theme.solidOpacity(popup.openness)

    InputBlocker {}

    PageHeader {
        id: header

        width: parent.width
        backVisible: page.popup.dismissible
        onBackClicked: page.popup.RequestClose()

        Row {
            id: actionRow

            rightPadding: 4
        }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: header.height
    }
}
