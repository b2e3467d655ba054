import QtQuick
import Vela.Controls
import Vela.Monetization
import Vela.Screens

// A native-ad slot, with a note in its place for subscribers and during a tutorial.
AdsNativeHandler {
    id: root

    /// Without the note, a slot that shows no ad takes no room.
    property bool noteShown: true

    ads: slot
    uINativeAds: nativeAd
    objCanHide: noteShown ? note : null
    implicitWidth: 320
    implicitHeight: noteShown || slot.visible ? nativeAd.implicitHeight : 0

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
        visible: false
        text: qsTrId("TXT_PREMIUM_NO_ADS")
        color: Theme.secondaryText
    }
}
