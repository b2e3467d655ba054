import QtQuick
import Vela.Controls
import Vela.Monetization
import Vela.Ui

BasePopup {
    id: root

    property alias packageId: card.packageId

    objectName: "DemoOffer"

    PopupSheet {
        popup: root
        title: qsTrId("TXT_GALLERY_TRIGGERS_OFFER")

        UIIAPPackageLayout {
            id: card

            hideWhenUnavailable: false
        }
    }
}
