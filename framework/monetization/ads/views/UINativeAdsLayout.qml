import QtQuick
import Vela.Controls
import Vela.Monetization

UINativeAds {
    id: root

    implicitWidth: 320
    implicitHeight: adsType === UINativeAds.SMALL ? 72 : 220
    content: area
    // An ad keeps the colours that it was shown with, so these suit both themes.
    textColor: Theme.textOnAccent
    actionColor: Theme.textOnAccent

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        visible: root.showing
        radius: Theme.cardRadius
        color: Qt.darker(Theme.accent, 2.2)
    }

    Item {
        id: area

        objectName: "content"
        anchors.fill: parent
        anchors.margins: 8
    }
}
