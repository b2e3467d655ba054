import QtQuick
import Vela.Screens

SplashIntroOSA {
    id: root

    implicitHeight: 240
    onScrolledChanged: view.contentX = view.originX + scrolled * (view.contentWidth - view.width)

    ListView {
        id: view

        anchors.fill: parent
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        model: root.items

        delegate: SplashIntroItem {
            required property var modelData

            width: ListView.view.width
            page: modelData
            iconSize: 120
        }
    }
}
