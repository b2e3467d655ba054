import QtQuick
import Vela.Features

UILeaderboardRankUpOSA {
    id: root

    objectName: "UILeaderboardRankUpOSA"
    implicitWidth: 320
    implicitHeight: root.listHeight

    ListView {
        id: view

        objectName: "rankUpList"
        anchors.fill: parent
        model: root.rows
        spacing: root.spacing
        clip: true
        reuseItems: true
        interactive: root.dragEnabled && root.scrollEnabled
        boundsBehavior: Flickable.StopAtBounds
        // The panel scrolls the list itself.
        contentY: root.scrollPosition * (root.rowSize + root.spacing) + originY

        delegate: LeaderboardViewHolderLayout {
            required property int index

            width: ListView.view.width
            height: root.rowSize
            list: root
            itemIndex: index
        }
    }
}
