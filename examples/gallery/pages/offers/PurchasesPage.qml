import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Monetization

GalleryPage {
    title: qsTrId("TXT_GALLERY_STORE")
    summary: qsTrId("TXT_GALLERY_STORE_SUMMARY")
    iconName: "shopping_cart"
    section: GalleryPage.Monetization

    OfferTriggerDemo {
        id: triggers

        DemoPurchaseLog {
            id: purchases
        }

        ScrollColumn {
            anchors.fill: parent

            DemoCard {
                title: qsTrId("TXT_GALLERY_STORE_BUTTONS")
                note: purchases.text || qsTrId("TXT_GALLERY_STORE_BUTTONS_NOTE")

                UIIAPButtonLayout {
                    objectName: "starterButton"
                    packageId: 8101
                }

                UIIAPButtonLayout {
                    objectName: "sailsButton"
                    packageId: 8111
                }

                UIIAPButtonLayout {
                    objectName: "monthlyButton"
                    packageId: 7003
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_STORE_RESTORE")
                note: qsTrId("TXT_GALLERY_STORE_RESTORE_NOTE")

                UIIAPRestoreLayout {
                    Layout.fillWidth: true
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_TRIGGERS")
                note: qsTrId("TXT_GALLERY_TRIGGERS_NOTE")

                RowLayout {
                    spacing: 8

                    DemoButton {
                        objectName: "finishVoyage"
                        text: qsTrId("TXT_GALLERY_TRIGGERS_ACTION")
                        onClicked: triggers.FinishVoyage()
                    }

                    DemoButton {
                        objectName: "enterHarbour"
                        text: qsTrId("TXT_GALLERY_TRIGGERS_LOCATION")
                        onClicked: triggers.EnterHarbour()
                    }
                }
            }
        }
    }
}
