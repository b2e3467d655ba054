import QtQuick
import Vela.Controls
import Vela.Screens

// Holds its content above a bottom offset that follows the subscription: one for subscribers, one
// for everyone else.
UISubscriptionChangeSize {
    id: root

    default property alias content: frame.data

    Item {
        id: frame

        objectName: "changeSizeFrame"
        anchors.fill: parent
        anchors.bottomMargin: root.bottomOffset
    }
}
