import QtQuick
import Vela.Controls
import Vela.Monetization

UINativeAds {
    id: root

    implicitWidth: 320
    implicitHeight: adsType === UINativeAds.SMALL ? 72 : 220
    content: area
    textColor: Theme.text
    actionColor: Theme.accent

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        visible: root.showing
        radius: Theme.cardRadius
        color: Theme.surface
        border.color: Theme.outline
    }

    Item {
        id: area

        objectName: "content"
        anchors.fill: parent
        anchors.margins: 8
    }
}
