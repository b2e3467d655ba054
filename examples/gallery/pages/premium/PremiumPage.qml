import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Screens

GalleryPage {
    title: qsTrId("TXT_GALLERY_PREMIUM")
    summary: qsTrId("TXT_GALLERY_PREMIUM_SUMMARY")
    iconName: "workspace_premium"
    section: GalleryPage.Monetization

    ScrollColumn {
        id: page

        anchors.fill: parent

        PremiumDemo {
            id: demo
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_PREMIUM_POPUPS")

            RowLayout {
                DemoButton {
                    objectName: "showEarnReward"
                    text: qsTrId("TXT_PREMIUM_EARN_TITLE")
                    onClicked: demo.ShowEarnReward()
                }

                DemoButton {
                    objectName: "showSubscription"
                    text: qsTrId("TXT_PREMIUM_PLANS_TITLE")
                    onClicked: demo.ShowSubscription()
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_PREMIUM_COUNTERS")
            note: qsTrId("TXT_GALLERY_PREMIUM_COUNTERS_NOTE")

            RowLayout {
                DemoButton {
                    objectName: "becomeSubscriber"
                    text: qsTrId("TXT_GALLERY_PREMIUM_SUBSCRIBE")
                    onClicked: {
                        demo.SetSubscriber(true);
                        switches.visible = false;
                        switches.visible = true;
                    }
                }

                DemoButton {
                    objectName: "endSubscription"
                    text: qsTrId("TXT_GALLERY_PREMIUM_UNSUBSCRIBE")
                    onClicked: {
                        demo.SetSubscriber(false);
                        switches.visible = false;
                        switches.visible = true;
                    }
                }
            }

            ColumnLayout {
                id: switches

                spacing: 8

                UIPremiumButtonLayout {}

                UITokenCreditsLayout {
                    Layout.fillWidth: true
                }

                UIChangeTextSubscriptionLayout {
                    Layout.fillWidth: true
                }

                UISubscriptionEnableObj {
                    obj: unsubscribedOnly
                    Layout.fillWidth: true
                    implicitHeight: unsubscribedOnly.implicitHeight

                    UIButtonBuyCreditsLayout {
                        id: unsubscribedOnly
                    }
                }

                // Subscribers get back the room kept under the content for an offer.
                UISubscriptionChangeSizeLayout {
                    Layout.fillWidth: true
                    implicitHeight: 72
                    sizeSubscrip: 0
                    sizeUnsubscrip: 24

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.controlRadius
                        color: Theme.accentSoft

                        Label {
                            anchors.centerIn: parent
                            text: qsTrId("TXT_GALLERY_PREMIUM_CONTENT")
                        }
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_PREMIUM_BUTTONS")
            note: qsTrId("TXT_GALLERY_PREMIUM_BUTTONS_NOTE")

            Flow {
                Layout.fillWidth: true
                spacing: 8

                UIButtonCancelSubscriptionLayout {}

                UIButtonRestorePurchaseLayout {}

                ButtonRestorePurchaseLayout {}

                UIButtonBuySubscriptionLayout {
                    Component.onCompleted: SetData("com.qxrt.velaai.month")
                }

                UIIAPPackageSubscriptionButtonLayout {
                    packageId: 7003
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_PREMIUM_SLOTS")
            note: qsTrId("TXT_GALLERY_PREMIUM_SLOTS_NOTE")

            DemoStage {
                Layout.fillWidth: true
                implicitHeight: 160

                ModSizeScreenForAds {
                    id: reserve

                    anchors.fill: parent
                    adsRect: bannerRoom
                    bannerHeight: 48

                    Rectangle {
                        width: parent.width
                        height: parent.height - reserve.viewBottom
                        radius: Theme.controlRadius
                        color: Theme.accentSoft

                        Label {
                            anchors.centerIn: parent
                            text: qsTrId("TXT_GALLERY_PREMIUM_CONTENT")
                        }
                    }

                    Rectangle {
                        id: bannerRoom

                        objectName: "bannerRoom"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        color: Theme.raised

                        Label {
                            anchors.centerIn: parent
                            text: qsTrId("TXT_GALLERY_PREMIUM_BANNER")
                            font: Theme.caption
                            color: Theme.secondaryText
                        }
                    }
                }
            }

            AdsNativeHandlerLayout {
                Layout.fillWidth: true
                isNativeBig: false
            }
        }
    }
}
