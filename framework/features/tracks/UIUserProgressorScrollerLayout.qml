import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// A track's steps along a line filled up to the user's value, with a button that brings the
// current step back into view.
UIUserProgressorScroller {
    id: root

    // The row of the current step lies outside the list's view. Tested once the list has placed
    // its rows, which it does after the scroll that brings them.
    property bool currentHidden: false

    function testHidden() {
        const row = list.itemAtIndex(root.focusIndex);
        root.currentHidden = list.count > 0
            && (!row || row.y + row.height < list.contentY || row.y > list.contentY + list.height);
    }

    implicitHeight: 440
    onCurrentChanged: Qt.callLater(root.testHidden)
    onFocusRequested: duration => {
        // The rows of a model that was just filled are made at the next polish.
        list.forceLayout();
        if (duration > 0 && root.smoothFocus) {
            glide.from = list.contentY;
            list.positionViewAtIndex(root.focusIndex, ListView.Center);
            glide.to = list.contentY;
            list.contentY = glide.from;
            glide.duration = duration * 1000;
            glide.restart();
        } else {
            list.positionViewAtIndex(root.focusIndex, ListView.Center);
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
        model: root.model
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        onMovementEnded: root.OnScrolled()
        onContentYChanged: Qt.callLater(root.testHidden)
        onHeightChanged: Qt.callLater(root.testHidden)
        onCountChanged: Qt.callLater(root.testHidden)

        delegate: UIStatProgressLayout {
            id: row

            required property int index
            required property int progressStep

            function show() {
                if (root.FirstShow(row.progressStep))
                    appear.restart();
            }

            objectName: "step" + index
            width: ListView.view.width
            groupId: root.groupId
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
        visible: root.currentHidden
        iconName: "my_location"
        text: root.currentValueText
        onClicked: root.focusRequested(0.5)
    }
}
