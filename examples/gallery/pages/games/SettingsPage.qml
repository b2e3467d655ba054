import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Screens

GalleryPage {
    title: qsTrId("TXT_GALLERY_SETTINGS")
    summary: qsTrId("TXT_GALLERY_SETTINGS_SUMMARY")
    iconName: "tune"
    section: GalleryPage.App

    Item {
        ScrollColumn {
            anchors.fill: parent

            GamesDemo {
                id: demo
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_SETTINGS_POPUP")
                note: qsTrId("TXT_GALLERY_SETTINGS_POPUP_NOTE")

                ColumnLayout {
                    DemoButton {
                        objectName: "showSettings"
                        text: qsTrId("TXT_GALLERY_SETTINGS_OPEN")
                        onClicked: demo.ShowSettings()
                    }

                    SoundToggleLayout {
                        objectName: "pageMusicToggle"
                        Layout.fillWidth: true
                        isMusic: true
                    }
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_SETTINGS_FLY")
                note: qsTrId("TXT_GALLERY_SETTINGS_FLY_NOTE")

                ColumnLayout {
                    RowLayout {
                        spacing: 8

                        Rectangle {
                            implicitWidth: 72
                            implicitHeight: 36
                            radius: 18
                            color: Theme.raised

                            UICurrencyAnimationTarget {
                                objectName: "moneyTarget"
                                anchors.centerIn: parent
                                width: 24
                                height: 24
                                type: UIAnimationTarget.Money

                                Image {
                                    anchors.fill: parent
                                    source: "qrc:/assets/images/rewards/coin.svg"
                                    sourceSize: Qt.size(48, 48)
                                }
                            }
                        }

                        Rectangle {
                            implicitWidth: 72
                            implicitHeight: 36
                            radius: 18
                            color: Theme.raised

                            UICurrencyAnimationTarget {
                                anchors.centerIn: parent
                                width: 24
                                height: 24
                                type: UIAnimationTarget.Exp

                                Image {
                                    anchors.fill: parent
                                    source: "qrc:/assets/images/rewards/star.svg"
                                    sourceSize: Qt.size(48, 48)
                                }
                            }
                        }
                    }

                    RowLayout {
                        DemoButton {
                            objectName: "flyMoney"
                            text: qsTrId("TXT_GALLERY_SETTINGS_FLY_MONEY")
                            onClicked: flights.DoCurrencyExplodeAnimtion(UIAnimationTarget.Money, 10)
                        }

                        DemoButton {
                            objectName: "flyExp"
                            text: qsTrId("TXT_GALLERY_SETTINGS_FLY_EXP")
                            onClicked: flights.DoCurrencyExplodeAnimtion(UIAnimationTarget.Exp, 6)
                        }

                        DemoButton {
                            objectName: "spendMoney"
                            text: qsTrId("TXT_GALLERY_SETTINGS_SPEND")
                            onClicked: flights.UsedCurrencyAnimation(UIAnimationTarget.Money, 5)
                        }
                    }
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_SETTINGS_HIDE")
                note: qsTrId("TXT_GALLERY_SETTINGS_HIDE_NOTE")

                RowLayout {
                    DemoButton {
                        objectName: "playOnce"
                        text: qsTrId("TXT_GALLERY_SETTINGS_PLAY")
                        onClicked: {
                            spark.visible = true;
                            sparkle.restart();
                        }
                    }

                    HideAnimationAfterPlay {
                        id: spark

                        objectName: "spark"
                        implicitWidth: 36
                        implicitHeight: 36
                        visible: false

                        Icon {
                            anchors.centerIn: parent
                            name: "auto_awesome"
                            color: Theme.premium
                        }

                        SequentialAnimation {
                            id: sparkle

                            NumberAnimation { target: spark; property: "scale"; from: 0.4; to: 1.3; duration: 250; easing.type: Easing.OutCubic }
                            NumberAnimation { target: spark; property: "scale"; to: 1; duration: 200 }
                            ScriptAction { script: spark.Hide() }
                        }
                    }
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_SETTINGS_IDLE")
                note: qsTrId("TXT_GALLERY_SETTINGS_IDLE_NOTE")

                ColumnLayout {
                    DemoButton {
                        objectName: "showBuilding"
                        text: qsTrId("TXT_IDLE_BUILDING")
                        onClicked: demo.ShowBuildingShop()
                    }

                    DemoButton {
                        objectName: "showFriends"
                        text: qsTrId("TXT_IDLE_FRIENDS")
                        onClicked: demo.ShowFriends()
                    }

                    DemoButton {
                        objectName: "showRevenge"
                        text: qsTrId("TXT_IDLE_REVENGE")
                        onClicked: demo.ShowRevenge()
                    }
                }
            }
        }

        // The flights cross the whole page.
        UICurrencyMoveAnimation {
            id: flights

            anchors.fill: parent
            poolObjTemplate: UICurrencyAnimationItemLayout {}
        }
    }
}
