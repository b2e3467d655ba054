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

    ScrollColumn {
        anchors.fill: parent

        Flow {
            Layout.fillWidth: true
            spacing: 8

            UICurrencyLayout { objectName: "coinWallet"; currencyId: 1002 }
            UICurrencyLayout { objectName: "gemWallet"; currencyId: 1004 }
            UICurrencyLayout { objectName: "energyWallet"; currencyId: 6401 }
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
