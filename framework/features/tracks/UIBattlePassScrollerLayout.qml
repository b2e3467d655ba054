import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// The level list, with the current level in the middle.
UIBattlePassScroller {
    id: root

    implicitHeight: 420
    onFocusRequested: list.positionViewAtIndex(root.focusIndex, ListView.Center)

    ListView {
        id: list

        anchors.fill: parent
        clip: true
        reuseItems: true
        spacing: 4
        model: root.model
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: Item {
            id: cell

            required property int index
            required property int level
            required property bool last

            objectName: "passRow" + cell.index
            width: ListView.view.width
            height: cell.last ? finalRow.implicitHeight : levelRow.implicitHeight

            UIBattlePassLevelLayout {
                id: levelRow

                width: parent.width
                visible: !cell.last
                level: cell.last ? -1 : cell.level
            }

            UIBattlePassFinalRewardLayout {
                id: finalRow

                objectName: "finalReward"
                width: parent.width
                visible: cell.last
            }
        }
    }
}
