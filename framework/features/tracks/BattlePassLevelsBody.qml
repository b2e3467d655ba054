import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// The level rows of a pass list, with the current level in the middle. Each row fades in the first
// time its level shows, as the list decides; a gliding list moves to the current level.
Item {
    id: body

    required property UIBattlePassScroller levels

    Connections {
        target: body.levels

        function onFocusRequested() {
            list.forceLayout();
            if (!body.levels.smoothFocus || list.contentHeight <= list.height) {
                list.positionViewAtIndex(body.levels.focusIndex, ListView.Center);
                return;
            }
            glide.from = list.contentY;
            list.positionViewAtIndex(body.levels.focusIndex, ListView.Center);
            glide.to = list.contentY;
            list.contentY = glide.from;
            glide.restart();
        }
    }

    NumberAnimation {
        id: glide

        target: list
        property: "contentY"
        duration: 500
        easing.type: Easing.OutSine
    }

    ListView {
        id: list

        objectName: "passList"
        anchors.fill: parent
        clip: true
        reuseItems: true
        spacing: 4
        model: body.levels.model
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: Item {
            id: cell

            required property int index
            required property int level
            required property bool last

            function show() {
                if (body.levels.FirstShow(cell.level))
                    appear.restart();
            }

            objectName: "passRow" + cell.index
            width: ListView.view.width
            height: cell.last ? finalRow.implicitHeight : levelRow.implicitHeight
            Component.onCompleted: show()
            ListView.onReused: show()

            NumberAnimation {
                id: appear

                target: cell
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.motion
                easing.type: Easing.OutCubic
            }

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
