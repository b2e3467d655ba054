import QtQuick
import Vela.Controls
import Vela.Image

// One picture over the whole window. Two fingers or the wheel zoom it, and a drag moves it.
ImageFullScenesPopup {
    id: root

    opacity: Theme.solidOpacity(openness)

    Rectangle {
        anchors.fill: parent
        color: Theme.background

        InputBlocker {}
    }

    UIZoomImage {
        id: zoom
    }

    Flickable {
        id: view

        objectName: "fullScenesView"
        anchors.fill: parent
        contentWidth: Math.max(width, width * zoom.scale)
        contentHeight: Math.max(height, height * zoom.scale)
        interactive: !zoom.pinching
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // On the view itself, which would otherwise take the wheel to scroll. The spot under the
        // pointer stays there.
        WheelHandler {
            id: wheel

            objectName: "zoomWheel"
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const kept = zoom.WheelAt(event.angleDelta.y / 120,
                                          view.mapFromItem(null, wheel.point.scenePosition),
                                          Qt.point(view.contentX, view.contentY),
                                          Qt.size(view.width, view.height));
                view.contentX = kept.x;
                view.contentY = kept.y;
            }
        }

        Picture {
            objectName: "fullScenesImage"
            width: view.width * zoom.scale
            height: view.height * zoom.scale
            x: Math.max(0, (view.contentWidth - width) / 2)
            y: Math.max(0, (view.contentHeight - height) / 2)
            fillMode: Picture.Fit
            image: root.picture
        }
    }

    MultiPointTouchArea {
        anchors.fill: parent
        minimumTouchPoints: 2
        maximumTouchPoints: 2
        mouseEnabled: false
        touchPoints: [
            TouchPoint { id: first },
            TouchPoint { id: second }
        ]

        function distance() {
            return Math.hypot(first.x - second.x, first.y - second.y);
        }

        onPressed: zoom.Pinch(distance(), true)
        onUpdated: zoom.Pinch(distance(), false)
        onReleased: zoom.EndPinch()
        onCanceled: zoom.EndPinch()
    }

    IconButton {
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        color: Qt.alpha(Theme.surface, 0.85)
        iconName: "close"
        text: qsTrId("TXT_CONTROL_CLOSE")
        onClicked: root.Hide()
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        text: Math.round(zoom.scale * 100) + "%"
        color: Theme.secondaryText
        font: Theme.captionStrong
    }
}
