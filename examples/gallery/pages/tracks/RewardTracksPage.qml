import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_TRACKS")
    summary: qsTrId("TXT_GALLERY_TRACKS_SUMMARY")
    iconName: "emoji_events"
    section: GalleryPage.Features

    TracksDemo {
        id: demo

        ScrollColumn {
            anchors.fill: parent

            RowLayout {
                spacing: 8

                UICurrencyLayout { currencyId: 1002 }
                UICurrencyLayout { currencyId: 1004 }

                Item { Layout.fillWidth: true }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_TRACKS_RANK")

                UIUserProgressorLayout {
                    objectName: "rank"
                    Layout.fillWidth: true
                    stat: 6602
                    prefix: "Rank "
                }

                DemoButton {
                    objectName: "finishChapter"
                    kind: Button.Primary
                    text: qsTrId("TXT_GALLERY_TRACKS_CHAPTER")
                    onClicked: demo.AddStat(6604, 60)
                }
            }

            Card {
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    RowLayout {
                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("TXT_GALLERY_TRACKS_ROAD")
                            font: Theme.heading
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }

                        UIUserStatLayout {
                            objectName: "trophies"
                            Layout.minimumWidth: implicitWidth
                            stat: 6601
                            suffix: "TXT_GALLERY_TRACKS_TROPHIES"
                            color: Theme.premium
                        }
                    }

                    RowLayout {
                        spacing: 8

                        DemoButton {
                            objectName: "winDuel"
                            kind: Button.Primary
                            text: qsTrId("TXT_GALLERY_TRACKS_DUEL")
                            onClicked: demo.AddStat(6601, 15)
                        }

                        DemoButton {
                            objectName: "trophyPass"
                            kind: Button.Premium
                            text: qsTrId("TXT_GALLERY_TRACKS_PASS")
                            onClicked: demo.SetStat(6603, 1)
                        }
                    }

                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("TXT_GALLERY_TRACKS_NOTE")
                        font: Theme.caption
                        color: Theme.secondaryText
                    }

                    RowLayout {
                        spacing: 8

                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("TXT_GALLERY_LIST_GLIDE")
                            color: Theme.secondaryText
                        }

                        Switch {
                            id: roadGlide

                            objectName: "roadGlide"
                            text: qsTrId("TXT_GALLERY_LIST_GLIDE")
                            onClicked: on = !on
                        }
                    }

                    // The two forms of the road differ only in how they move to the current step.
                    Loader {
                        Layout.fillWidth: true
                        sourceComponent: roadGlide.on ? glidingRoad : jumpingRoad
                    }

                    Component {
                        id: jumpingRoad

                        UIUserProgressorScrollerLayout { objectName: "trophyRoad"; stat: 6601 }
                    }

                    Component {
                        id: glidingRoad

                        UIUserProgressorOSALayout { objectName: "trophyRoad"; stat: 6601 }
                    }
                }
            }
        }
    }
}
