import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_PASS")
    summary: qsTrId("TXT_GALLERY_PASS_SUMMARY")
    iconName: "military_tech"
    section: GalleryPage.Features

    TracksDemo {
        id: demo

        ScrollColumn {
            anchors.fill: parent

            RowLayout {
                spacing: 8

                UIBattlePassButtonLayout {
                    id: passButton

                    objectName: "passButton"
                    Layout.fillWidth: true
                    tokenCollect: tokens
                    onClicked: levels.forceActiveFocus()
                }

                UICurrencyLayout { currencyId: 1002 }
                UICurrencyLayout { currencyId: 1004 }
            }

            Card {
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    UIBattlePassSeasonLayout {
                        objectName: "season"
                        Layout.fillWidth: true
                    }

                    UIBattlePassProgressLayout {
                        objectName: "passProgress"
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        spacing: 8

                        DemoButton {
                            objectName: "winMatch"
                            kind: Button.Primary
                            text: qsTrId("TXT_GALLERY_PASS_WIN")
                            onClicked: demo.AddStat(6501, 120)
                        }

                        DemoButton {
                            objectName: "buyPass"
                            kind: Button.Premium
                            text: qsTrId("TXT_GALLERY_PASS_PREMIUM")
                            onClicked: demo.SetStat(6502, 1)
                        }
                    }

                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("TXT_GALLERY_PASS_NOTE")
                        font: Theme.caption
                        color: Theme.secondaryText
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                padding: 8

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    RowLayout {
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        spacing: 8

                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("TXT_GALLERY_LIST_GLIDE")
                            color: Theme.secondaryText
                        }

                        Switch {
                            id: passGlide

                            objectName: "passGlide"
                            text: qsTrId("TXT_GALLERY_LIST_GLIDE")
                            onClicked: on = !on
                        }
                    }

                    RowLayout {
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        spacing: 8

                        Label {
                            Layout.fillWidth: true
                            Layout.leftMargin: 48
                            text: qsTrId("TXT_GALLERY_PASS_FREE")
                            font: Theme.captionStrong
                            color: Theme.secondaryText
                        }

                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("TXT_GALLERY_PASS_PREMIUM_SIDE")
                            font: Theme.captionStrong
                            color: Theme.premium
                        }
                    }

                    // The two forms of the list differ only in how they move to the level.
                    Loader {
                        id: levels

                        Layout.fillWidth: true
                        sourceComponent: passGlide.on ? glidingLevels : jumpingLevels
                    }

                    Component {
                        id: jumpingLevels

                        UIBattlePassScrollerLayout { objectName: "passLevels" }
                    }

                    Component {
                        id: glidingLevels

                        UIBattlePassOSALayout { objectName: "passLevels" }
                    }
                }
            }
        }

        // The XP of a match flies from the button that won it to the pass.
        Item {
            x: demo.width / 2
            y: 300

            AnimExploseConfig { id: tokenBurst; target: passButton.iconItem; radius: 120; bumpTarget: true }
            CollectStatHandler { id: tokens; animConfig: tokenBurst; statId: 6501 }
        }
    }
}
