import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_SWITCHERS")
    summary: qsTrId("TXT_GALLERY_SWITCHERS_SUMMARY")
    iconName: "tune"
    section: GalleryPage.Toolkit

    ScrollColumn {
        DemoCard {
            title: qsTrId("TXT_GALLERY_TOGGLES")
            note: qsTrId("TXT_GALLERY_TOGGLES_NOTE")

            UIMusicToggleLayout {
                objectName: "musicToggle"
                Layout.fillWidth: true
            }

            UISoundToggleLayout {
                objectName: "soundToggle"
                Layout.fillWidth: true
            }

            UIHapticToggleLayout {
                objectName: "hapticToggle"
                Layout.fillWidth: true
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_TARGETS")
            note: qsTrId("TXT_GALLERY_TARGETS_NOTE")

            RowLayout {
                spacing: 12

                UISwitchColorTargetLayout {
                    id: tile

                    implicitWidth: 48
                    implicitHeight: 48
                    radius: Theme.controlRadius

                    UISwitchImageTargetLayout {
                        id: picture

                        anchors.fill: parent
                        anchors.margins: 6
                        spriteOn: "qrc:/gallery/images/widgets/sun.svg"
                        spriteOff: "qrc:/gallery/images/widgets/moon.svg"
                    }
                }

                UISwitchTextTargetLayout {
                    id: words

                    objectName: "words"
                    Layout.fillWidth: true
                    textOn: "TXT_GALLERY_TARGETS_ON"
                    textOff: "TXT_GALLERY_TARGETS_OFF"
                }

                UISwitcherButtonLayout {
                    objectName: "daylight"
                    text: qsTrId("TXT_GALLERY_TARGETS_SWITCH")
                    targets: [tile, picture, words]
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_GROUP")
            note: qsTrId("TXT_GALLERY_GROUP_NOTE")

            UISwitcherGroup {
                Layout.fillWidth: true
                implicitHeight: sizes.implicitHeight

                Flow {
                    id: sizes

                    width: parent.width
                    spacing: 8

                    UISwitcherButtonLayout {
                        text: qsTrId("TXT_GALLERY_SMALL")
                        on: true
                    }

                    UISwitcherButtonLayout {
                        text: qsTrId("TXT_GALLERY_MEDIUM")
                    }

                    UISwitcherButtonLayout {
                        text: qsTrId("TXT_GALLERY_LARGE")
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_RADIO")
            note: qsTrId("TXT_GALLERY_RADIO_NOTE").arg(radio.value)

            UIRadioButtonLayout {
                id: radio

                objectName: "radio"
                Layout.fillWidth: true
                defaultValue: 2
                nodes: [
                    { name: "TXT_GALLERY_SMALL", value: 1 },
                    { name: "TXT_GALLERY_MEDIUM", value: 2 },
                    { name: "TXT_GALLERY_LARGE", value: 3 }
                ]
            }
        }
    }
}
