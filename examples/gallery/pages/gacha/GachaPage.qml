import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_GACHA")
    summary: qsTrId("TXT_GALLERY_GACHA_SUMMARY")
    iconName: "casino"
    section: GalleryPage.Features

    GachaDemo {
        id: demo

        ScrollColumn {
            anchors.fill: parent

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                UICurrencyLayout { objectName: "coinWallet"; currencyId: 1002 }
                UICurrencyLayout { objectName: "gemWallet"; currencyId: 1004 }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_GACHA_ENTRY")
                note: qsTrId("TXT_GALLERY_GACHA_ENTRY_NOTE")

                UIGatchaButtonLayout {
                    id: entry

                    Layout.fillWidth: true
                    onSpinClicked: status.text = qsTrId("TXT_GALLERY_GACHA_OPENS_WHEEL")
                    onLuckyBoxClicked: status.text = qsTrId("TXT_GALLERY_GACHA_OPENS_BOXES")
                }

                Label {
                    id: status

                    objectName: "entryStatus"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    color: Theme.secondaryText
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    DemoButton {
                        objectName: "addCoins"
                        text: qsTrId("TXT_GALLERY_GACHA_ADD_COINS")
                        onClicked: demo.AddCoins(500)
                    }

                    DemoButton {
                        objectName: "nextDay"
                        text: qsTrId("TXT_GALLERY_GACHA_NEXT_DAY")
                        onClicked: demo.NextDay()
                    }

                    DemoButton {
                        objectName: "nextPeriod"
                        text: qsTrId("TXT_GALLERY_GACHA_NEXT_PERIOD")
                        onClicked: demo.NextPeriod()
                    }
                }
            }

            DemoCard {
                title: demo.hasSpin ? qsTrId("TXT_GALLERY_GACHA_WHEEL") : qsTrId("TXT_GALLERY_GACHA_BOXES")
                note: demo.hasSpin ? qsTrId("TXT_GALLERY_GACHA_WHEEL_NOTE")
                                   : qsTrId("TXT_GALLERY_GACHA_BOXES_NOTE")

                UISpinLayout {
                    id: wheel

                    objectName: "UISpin"
                    Layout.fillWidth: true
                    visible: demo.hasSpin
                    spinSfx: SoundyPlayer { soundyData.soundName: "Click" }
                    bigWinSfx: SoundyPlayer { soundyData.soundName: "Reward" }
                    onSpinStopped: slot => won.text = qsTrId("TXT_GALLERY_GACHA_WON")
                }

                UILuckyBoxesControllerLayout {
                    objectName: "UILuckyBoxes"
                    Layout.fillWidth: true
                    visible: demo.hasLuckyBoxes && !demo.hasSpin
                    onBoxOpened: box => won.text = qsTrId("TXT_GALLERY_GACHA_WON")
                }

                Label {
                    id: won

                    objectName: "wonText"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.success
                    font: Theme.bodyStrong
                }
            }
        }
    }
}
