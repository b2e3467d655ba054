import QtQuick
import Vela.Controls
import Vela.Monetization

UIAdsBannerBackground {
    // The desktop's test banner is drawn in the item of this name.
    objectName: "bannerArea"

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
}
