import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_WIDGETS")
    summary: qsTrId("TXT_GALLERY_WIDGETS_SUMMARY")
    iconName: "widgets"
    section: GalleryPage.Toolkit

    WidgetsDemo {
        id: demo

        unlocks: unlockList

        ScrollColumn {
            anchors.fill: parent

            DemoCard {
                id: rating

                title: qsTrId("TXT_GALLERY_RATING")
                note: qsTrId("TXT_GALLERY_RATING_NOTE")

                UIRatingLayout {
                    Layout.fillWidth: true
                    onRated: stars => rating.note = qsTrId("TXT_GALLERY_RATED").arg(stars)
                }
            }

            DemoCard {
                id: timer

                title: qsTrId("TXT_GALLERY_COUNTDOWN")

                RowLayout {
                    UICountDownTimeLayout {
                        id: countdown

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        font: Theme.title
                        onEnded: timer.note = qsTrId("TXT_GALLERY_COUNTDOWN_ENDED")
                    }

                    DemoButton {
                        objectName: "startCountdown"
                        text: qsTrId("TXT_GALLERY_COUNTDOWN_START")
                        onClicked: {
                            timer.note = "";
                            countdown.StartWithDuration(10);
                        }
                    }
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_PROGRESS")

                UIProgressLayout {
                    id: progress

                    property int steps: 3

                    Layout.fillWidth: true
                    Component.onCompleted: SetProgress(steps, 10, 0)
                    onStepsChanged: SetProgress(steps, 10, 0.25)
                }

                RowLayout {
                    DemoButton {
                        objectName: "addStep"
                        text: qsTrId("TXT_GALLERY_PROGRESS_STEP")
                        onClicked: progress.steps = (progress.steps + 1) % 11
                    }

                    DemoButton {
                        objectName: "testUpdate"
                        text: qsTrId("TXT_GALLERY_PROGRESS_UPDATE")
                        onClicked: demo.SimulateUpdate()
                    }
                }

                UIGameUpdateProgressorLayout {
                    Layout.fillWidth: true
                }
            }

            DemoCard {
                title: qsTrId("TXT_GALLERY_UNLOCKS")
                note: qsTrId("TXT_GALLERY_UNLOCKS_NOTE")

                UIUnlockContentsLayout {
                    id: unlockList

                    objectName: "unlocks"
                    Layout.fillWidth: true
                }
            }

            UIOpenLinkButtonLayout {
                objectName: "link"
                Layout.alignment: Qt.AlignHCenter
                text: qsTrId("TXT_GALLERY_LINK")
                link: "https://doc.qt.io/qt-6/qtquick-index.html"
            }

            UIVersionTextLayout {
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
