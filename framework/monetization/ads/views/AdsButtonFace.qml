import QtQuick
import Vela.Controls
import Vela.Monetization

// What an ad button looks like: its offer while an ad is available, and a wait while none is.
Button {
    required property AdsButton source
    property string readyText

    objectName: "button"
    anchors.fill: parent
    enabled: source.interactable
    busy: !source.available
    iconName: "play_circle_outline"
    text: source.available ? readyText : qsTrId("TXT_ADS_NOT_AVAILABLE")
    onClicked: source.OnButtonClicked()
}
