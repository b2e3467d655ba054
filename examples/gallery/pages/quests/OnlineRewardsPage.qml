import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_ONLINE")
    summary: qsTrId("TXT_GALLERY_ONLINE_SUMMARY")
    iconName: "card_giftcard"
    section: GalleryPage.Features

    ScrollColumn {
        RowLayout {
            spacing: 8

            CounterPill { objectName: "coinCounter"; currencyId: 1002; picture: "coin" }
            CounterPill { objectName: "diamondCounter"; currencyId: 1004; picture: "diamond" }
        }

        Card {
            Layout.fillWidth: true
            padding: 12

            RowLayout {
                width: parent.width
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("TXT_GALLERY_ONLINE_NEXT")
                        font: Theme.heading
                    }

                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("TXT_GALLERY_ONLINE_NEXT_NOTE")
                        font: Theme.caption
                        color: Theme.secondaryText
                        wrapMode: Text.Wrap
                    }
                }

                UIFeatureInfoLayout {
                    objectName: "onlineFeature"
                    featureId: 2001
                    implicitWidth: 88

                    UIOnlineRewardButtonLayout {
                        objectName: "onlineButton"
                    }
                }
            }
        }

        Label {
            Layout.topMargin: 8
            text: qsTrId("TXT_GALLERY_ONLINE_TODAY")
            font: Theme.title
        }

        UIOnlineRewardControllerLayout {
            objectName: "onlineList"
            claimOnClick: true
        }
    }
}
