import QtQuick
import Vela.Controls
import Vela.Desktop

Rectangle {
    objectName: "TestBanner"
    anchors.bottom: parent?.bottom
    width: parent?.width ?? 0
    color: Theme.surface

    InputBlocker {}

    TestNativeAdLayout {
        objectName: "bannerContent"
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
    }
}
