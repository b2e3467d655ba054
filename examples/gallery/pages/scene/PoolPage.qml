import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_POOL")
    summary: qsTrId("TXT_GALLERY_POOL_SUMMARY")
    iconName: "autorenew"
    section: GalleryPage.Scene

    ScrollColumn {
        DemoCard {
            title: qsTrId("TXT_GALLERY_POOL_COUNT").arg(pool.arrivals).arg(pool.copies)
            note: qsTrId("TXT_GALLERY_POOL_NOTE")

            DemoStage {
                implicitHeight: 200

                PoolDemo {
                    id: pool

                    property int arrivals: 0
                    property int copies: 0

                    anchors.fill: parent
                    from: source
                    to: goal
                    onLanded: arrivals++

                    unit: Icon {
                        name: "star"
                        color: Theme.premium
                        Component.onCompleted: pool.copies++
                    }

                    ScenePoint {
                        id: source

                        x: 48
                        y: 140
                        useNoise: true
                        noiseRadius: 24
                        noiseX: true
                        noiseY: true

                        DemoBadge {
                            anchors.centerIn: parent
                            iconName: "unarchive"
                        }
                    }

                    ScenePoint {
                        id: goal

                        x: pool.width - 48
                        y: 140

                        DemoBadge {
                            anchors.centerIn: parent
                            iconName: "archive"
                        }
                    }
                }
            }

            DemoButton {
                objectName: "throw"
                text: qsTrId("TXT_GALLERY_POOL_THROW")
                onClicked: pool.Throw()
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_BAR")
            note: qsTrId("TXT_GALLERY_BAR_NOTE")

            Progressor {
                Layout.fillWidth: true
                implicitHeight: 24
                maxValue: 20
                value: pool.arrivals % 21

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.raised
                }

                OptimizedProgressTargetImage {
                    anchors.fill: parent
                    slideImage: slide
                    thickness: height
                    minLength: height
                    maxLength: width

                    Rectangle {
                        id: slide

                        anchors.verticalCenter: parent.verticalCenter
                        radius: height / 2
                        color: Theme.accent
                    }
                }
            }
        }
    }
}
