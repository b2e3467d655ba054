import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_SHOPS")
    summary: qsTrId("TXT_GALLERY_SHOPS_SUMMARY")
    iconName: "store"
    section: GalleryPage.Features

    ShopsDemo {
        id: wallet

        property string lastNews

        function tell(news) {
            lastNews = news;
        }

        ScrollColumn {
            anchors.fill: parent

            RowLayout {
                spacing: 8

                UICurrencyLayout { objectName: "coinWallet"; currencyId: 1002 }
                UICurrencyLayout { objectName: "gemWallet"; currencyId: 1004 }
                UICurrencyLayout { objectName: "energyWallet"; currencyId: 6401 }

                Item { Layout.fillWidth: true }
            }

            Rectangle {
                objectName: "newsBanner"
                Layout.fillWidth: true
                implicitHeight: 40
                visible: wallet.lastNews !== ""
                radius: Theme.controlRadius
                color: Theme.accentSoft

                Label {
                    objectName: "newsText"
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    verticalAlignment: Text.AlignVCenter
                    text: wallet.lastNews
                    font: Theme.bodyStrong
                    color: Theme.accentText
                    elide: Text.ElideRight
                }
            }

            UIShopLayout {
                objectName: "generalStore"
                shopId: 6430
                onItemBought: name => wallet.tell(qsTrId("TXT_GALLERY_SHOPS_BOUGHT").arg(name))
                onItemSelected: name => wallet.tell(qsTrId("TXT_GALLERY_SHOPS_CANT").arg(name))
            }

            UIShopLayout {
                objectName: "dailyDeals"
                shopId: 6410
                onItemBought: name => wallet.tell(qsTrId("TXT_GALLERY_SHOPS_BOUGHT").arg(name))
            }

            UIShopLayout {
                objectName: "marketStalls"
                shopId: 6420
                onItemBought: name => wallet.tell(qsTrId("TXT_GALLERY_SHOPS_BOUGHT").arg(name))
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_SHOPS_PRICES")
                note: qsTrId("TXT_GALLERY_SHOPS_PRICES_NOTE")

                RowLayout {
                    spacing: 24

                    UIPriceLayout {
                        id: cheapPrice

                        objectName: "cheapPrice"

                        PriceTagDemo { price: cheapPrice; currencyId: 1002; value: 50 }
                    }

                    UIPriceLayout {
                        id: dearPrice

                        objectName: "dearPrice"
                        digit: 3
                        precision: 1

                        PriceTagDemo { price: dearPrice; currencyId: 1004; value: 2500000 }
                    }

                    UIPriceLayout {
                        id: freePrice

                        objectName: "freePrice"

                        PriceTagDemo { price: freePrice; currencyId: 1002; value: 0 }
                    }
                }

                RowLayout {
                    spacing: 8

                    DemoButton {
                        objectName: "earnCoins"
                        text: qsTrId("TXT_GALLERY_SHOPS_EARN")
                        onClicked: wallet.AddCurrency(1002, 100)
                    }

                    DemoButton {
                        objectName: "spendCoins"
                        text: qsTrId("TXT_GALLERY_SHOPS_SPEND")
                        onClicked: wallet.AddCurrency(1002, -100)
                    }
                }
            }
        }
    }
}
