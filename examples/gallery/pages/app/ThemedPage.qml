import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_THEMED")
    summary: qsTrId("TXT_GALLERY_THEMED_SUMMARY")
    iconName: "contrast"
    section: GalleryPage.App

    ScrollColumn {
        DemoCard {
            title: qsTrId("TXT_GALLERY_THEMED_SWITCH")
            note: qsTrId("TXT_GALLERY_THEMED_SWITCH_NOTE")

            RowLayout {
                spacing: 16

                UITransferThemeToggleLayout {}

                Image {
                    sourceSize: Qt.size(36, 36)

                    UIChangeImage {
                        darkImage: "qrc:/gallery/images/widgets/moon.svg"
                        lightImage: "qrc:/gallery/images/widgets/sun.svg"
                    }
                }

                Rectangle {
                    objectName: "blending"
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: Theme.controlRadius

                    UIChangeImageColor { colorId: UIDarkTheme.TEXT1 }
                }

                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 18

                    UIChangeImageMaterialColor { colorId: UIDarkTheme.BG4 }
                }

                Label {
                    text: qsTrId("TXT_GALLERY_THEMED_LABEL")

                    UIChangeLabelColor { colorId: UIDarkTheme.TEXT3 }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_THEMED_TARGETS")

            RowLayout {
                spacing: 16

                Switch {
                    id: master

                    on: true
                    text: qsTrId("TXT_GALLERY_THEMED_TARGETS")
                    onClicked: on = !on
                }

                UISwichAllUITargetLayout { on: master.on; iconName: "sailing"; text: "Vela"; sizeOn: 1.1 }
                UISwichColorTextTargetLayout { on: master.on; text: "Vela" }

                UISwitchScaleAndImageTargetLayout {
                    on: master.on
                    spriteOn: "qrc:/gallery/images/widgets/sun.svg"
                    spriteOff: "qrc:/gallery/images/widgets/moon.svg"
                }

                RotateAnim {
                    implicitWidth: Theme.iconSize
                    implicitHeight: Theme.iconSize
                    speed: 90

                    Icon { name: "explore" }
                }
            }

            DemoButton {
                id: button

                objectName: "transitionButton"
                text: qsTrId("TXT_GALLERY_THEMED_PRESS")

                IvraButtonTransition {
                    IvraImageColorData { target: button; colorLight: Theme.raised }
                    IvraImageColorData { look: IvraLookEntry.Selected; target: button; colorLight: Theme.accentSoft }
                    IvraImageColorData { look: IvraLookEntry.Pressed; target: button; colorLight: Theme.accent }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_THEMED_SHRINK")

            TextField {
                id: field

                Layout.fillWidth: true
                placeholderText: qsTrId("TXT_GALLERY_THEMED_SHRINK_HINT")
            }

            OutToChangeSizeTextLayout {
                Layout.fillWidth: true
                text: field.text || field.placeholderText
            }
        }
    }
}
