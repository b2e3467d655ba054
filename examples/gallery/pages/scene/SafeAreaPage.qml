import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_SAFE_AREA")
    summary: qsTrId("TXT_GALLERY_SAFE_AREA_SUMMARY")
    iconName: "smartphone"
    section: GalleryPage.Scene

    ScrollColumn {
        DemoCard {
            title: qsTrId("TXT_GALLERY_SAFE_AREA_PHONE")
            note: qsTrId("TXT_GALLERY_SAFE_AREA_NOTE")

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 200
                implicitHeight: 400

                SafeAreaDemo {
                    id: area

                    objectName: "area"
                    notched: notch.on

                    InvertSafeArea {
                        objectName: "backdrop"
                        useNormal: true

                        Rectangle {
                            anchors.fill: parent
                            radius: 28
                            color: Theme.accentSoft
                            border.color: Theme.text
                            border.width: 3
                        }
                    }

                    Card {
                        anchors.fill: parent
                        anchors.margins: 10

                        Placeholder {
                            anchors.centerIn: parent
                            width: parent.width
                            iconName: "crop_free"
                            title: qsTrId("TXT_GALLERY_SAFE_AREA")
                        }
                    }
                }

                Repeater {
                    model: notch.on ? [{ y: 14, height: 20 }, { y: 382, height: 4 }] : []

                    Rectangle {
                        required property var modelData

                        x: 64
                        y: modelData.y
                        width: 72
                        height: modelData.height
                        radius: height / 2
                        color: Theme.text
                    }
                }
            }

            UISwitcherRow {
                id: notch

                objectName: "notch"
                Layout.fillWidth: true
                iconName: "smartphone"
                text: qsTrId("TXT_GALLERY_SAFE_AREA_NOTCH")
                on: true
                onClicked: Toggle()
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_RENDER_SCALE")
            note: qsTrId("TXT_GALLERY_RENDER_SCALE_NOTE")

            UISwitcherRow {
                id: smaller

                objectName: "drawSmaller"
                Layout.fillWidth: true
                iconName: "photo_size_select_large"
                text: qsTrId("TXT_GALLERY_RENDER_SCALE_ON")
                    .arg(Math.round(100 * (scaler.item ? scaler.item.renderScale : 1)))
                onClicked: Toggle()
            }

            Loader {
                id: scaler

                active: smaller.on
                sourceComponent: RenderScaler {}
            }
        }
    }
}
