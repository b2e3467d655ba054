import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// A track's steps along a line filled up to the user's value, with a button that brings the
// current step back into view. A gliding track moves to the current step; the other jumps.
Item {
    id: body

    required property UIUserProgressorScroller track

    // The row of the current step lies outside the list's view. Tested once the list has placed
    // its rows, which it does after the scroll that brings them.
    property bool currentHidden: false

    function testHidden() {
        const row = list.itemAtIndex(body.track.focusIndex);
        body.currentHidden = list.count > 0
            && (!row || row.y + row.height < list.contentY || row.y > list.contentY + list.height);
    }

    Connections {
        target: body.track

        function onCurrentChanged() {
            Qt.callLater(body.testHidden);
        }

        function onFocusRequested(duration) {
            // The rows of a model that was just filled are made at the next polish.
            list.forceLayout();
            if (duration > 0 && body.track.smoothFocus) {
                glide.from = list.contentY;
                list.positionViewAtIndex(body.track.focusIndex, ListView.Center);
                glide.to = list.contentY;
                list.contentY = glide.from;
                glide.duration = duration * 1000;
                glide.restart();
            } else {
                list.positionViewAtIndex(body.track.focusIndex, ListView.Center);
            }
        }
    }

    NumberAnimation {
        id: glide

        target: list
        property: "contentY"
        easing.type: Easing.OutSine
    }

    ListView {
        id: list

        objectName: "list"
        anchors.fill: parent
        clip: true
        reuseItems: true
        model: body.track.model
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        onMovementEnded: body.track.OnScrolled()
        onContentYChanged: Qt.callLater(body.testHidden)
        onHeightChanged: Qt.callLater(body.testHidden)
        onCountChanged: Qt.callLater(body.testHidden)

        delegate: UIStatProgressLayout {
            id: row

            required property int index
            required property int progressStep

            function show() {
                if (body.track.FirstShow(row.progressStep))
                    appear.restart();
            }

            objectName: "step" + index
            width: ListView.view.width
            groupId: body.track.groupId
            stepId: progressStep
            Component.onCompleted: show()
            ListView.onReused: show()

            NumberAnimation {
                id: appear

                target: row
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.motion
                easing.type: Easing.OutCubic
            }
        }
    }

    Button {
        objectName: "focusButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        visible: body.currentHidden
        iconName: "my_location"
        text: body.track.currentValueText
        onClicked: body.track.focusRequested(0.5)
    }
}
