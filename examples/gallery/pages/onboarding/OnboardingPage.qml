import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Gallery
import Vela.Screens

GalleryPage {
    title: qsTrId("TXT_GALLERY_ONBOARDING")
    summary: qsTrId("TXT_GALLERY_ONBOARDING_SUMMARY")
    iconName: "flag"
    section: GalleryPage.App

    component Action: Button {
        Layout.fillWidth: true
        kind: Button.Secondary
        text: qsTrId("TXT_GALLERY_ONBOARDING_PLAY")
    }

    ScrollColumn {
        DemoCard {
            title: qsTrId("TXT_GALLERY_ONBOARDING_ACCOUNT")

            UIButtonLoginLayout {
                Layout.fillWidth: true
            }

            UIButtonLinkAccountLayout {
                Layout.fillWidth: true
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ONBOARDING_SPLASH")

            IntroInit {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: logo.width
                implicitHeight: logo.height
                animator: logo
                isStart: true
                delay: 0.3

                MainLogoAnimatorControllerLayout {
                    id: logo

                    enableTouch: true
                }
            }

            RowLayout {
                spacing: 12

                Progressor {
                    id: bar

                    Layout.fillWidth: true
                    implicitHeight: 6

                    ProgressBar {
                        anchors.fill: parent
                        value: bar.progress
                    }

                    SplashProgressAnimation {
                        id: filling

                        slider: bar
                        moveFrom: 0.125
                    }
                }

                SplashProgressPercentLayout {
                    objectName: "percent"
                    slider: bar
                }
            }

            Action {
                objectName: "playProgress"
                onClicked: filling.PlayProgress()
            }

            UITextAndroidOrIOSLayout {
                androidText: qsTrId("TXT_GALLERY_ONBOARDING_PLATFORM").arg("Android")
                iOSText: qsTrId("TXT_GALLERY_ONBOARDING_PLATFORM").arg("iOS")
            }

            UIVersionLayout {}
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ONBOARDING_LIST")

            SplashIntroOSALayout {
                id: list

                Layout.fillWidth: true

                ScrollAnimation {
                    id: listScroll

                    list: list
                }
            }

            Flickable {
                id: strip

                objectName: "strip"
                Layout.fillWidth: true
                implicitHeight: 160
                contentWidth: pictures.width
                clip: true

                Row {
                    id: pictures

                    Repeater {
                        model: list.items

                        Image {
                            required property var modelData

                            source: modelData.icon
                            sourceSize: Qt.size(160, 160)
                        }
                    }

                    ScrollRectAnimation {
                        id: stripScroll

                        scrollRect: strip
                    }
                }
            }

            Action {
                objectName: "playScroll"
                onClicked: {
                    listScroll.Scroll();
                    stripScroll.ScrollHorizontal();
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ONBOARDING_CAROUSEL")

            UIIntroduction {
                id: carousel

                objectName: "carousel"
                Layout.fillWidth: true
                implicitHeight: 240

                component Slide: SplashIntroItem {
                    width: parent.width
                    iconSize: 120
                }

                Slide {
                    page: list.items[0]
                }

                Slide {
                    page: list.items[1]
                }
            }

            Action {
                objectName: "nextObject"
                text: qsTrId("TXT_GALLERY_ONBOARDING_NEXT")
                onClicked: carousel.ShowNextObject(carousel.currentIndex)
            }
        }
    }
}
