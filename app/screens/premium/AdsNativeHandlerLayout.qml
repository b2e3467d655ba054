import QtQuick
import Vela.Controls
import Vela.Monetization
import Vela.Screens

// A native-ad slot, with a note in its place for subscribers and during a tutorial.
AdsNativeHandler {
    id: root

    ads: slot
    uINativeAds: nativeAd
    objCanHide: note
    implicitWidth: 320
    implicitHeight: nativeAd.implicitHeight

    Item {
        id: slot

        anchors.fill: parent

        UINativeAdsLayout {
            id: nativeAd

            objectName: "nativeAd"
            width: parent.width
            adsType: root.isNativeBig ? UINativeAds.MEDIUM : UINativeAds.SMALL
        }
    }

    Label {
        id: note

        objectName: "ObjCanHide"
        anchors.centerIn: parent
        text: qsTrId("TXT_PREMIUM_NO_ADS")
        color: Theme.secondaryText
    }
}
