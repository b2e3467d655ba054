import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Image

GalleryPage {
    title: qsTrId("TXT_GALLERY_EFFECTS")
    summary: qsTrId("TXT_GALLERY_EFFECTS_SUMMARY")
    iconName: "auto_awesome"
    section: GalleryPage.Toolkit

    ScrollColumn {
        DemoCard {
            title: qsTrId("TXT_GALLERY_EFFECTS_GLIMMER")
            note: qsTrId("TXT_GALLERY_EFFECTS_GLIMMER_NOTE")

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touchTarget

                Button {
                    id: shiny

                    anchors.fill: parent
                    iconName: "workspace_premium"
                    text: qsTrId("TXT_GALLERY_EFFECTS_GO_PREMIUM")
                }

                GlimmerUI {
                    id: glimmer

                    objectName: "glimmer"
                    anchors.fill: parent
                    clip: true

                    Rectangle {
                        width: 36
                        height: parent.height * 2
                        y: -parent.height / 2
                        x: (parent.width - width) / 2 + glimmer.sweep * (parent.width + width) / 2
                        rotation: 20
                        opacity: glimmer.shine * 0.45
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "transparent" }
                            GradientStop { position: 0.5; color: Theme.textOnAccent }
                            GradientStop { position: 1; color: "transparent" }
                        }
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_EFFECTS_OUTSIDE")
            note: qsTrId("TXT_GALLERY_EFFECTS_OUTSIDE_NOTE")

            Rectangle {
                id: target

                Layout.fillWidth: true
                Layout.preferredHeight: 64
                radius: Theme.controlRadius
                color: Theme.accentSoft

                Label {
                    objectName: "outsideText"
                    anchors.centerIn: parent
                    text: outside.lastOutside ? qsTrId("TXT_GALLERY_EFFECTS_WAS_OUTSIDE") : qsTrId("TXT_GALLERY_EFFECTS_WAS_INSIDE")
                }

                ClickOutsideRectTransform {
                    id: outside

                    property bool lastOutside: true

                    targetRectTransform: target
                    onOutSide: isOutside => lastOutside = isOutside
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_EFFECTS_TOUCH")
            note: qsTrId("TXT_GALLERY_EFFECTS_TOUCH_NOTE")

            TouchEffectController {
                id: touches

                objectName: "touchArea"
                Layout.fillWidth: true
                Layout.preferredHeight: 140
                clip: true

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.controlRadius
                    color: Theme.raised
                }

                Column {
                    anchors.centerIn: parent
                    spacing: 4

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "touch_app"
                        color: Theme.secondaryText
                    }

                    Label {
                        text: qsTrId("TXT_GALLERY_EFFECTS_PRESS_HERE")
                        color: Theme.secondaryText
                    }
                }

                TapHandler {
                    onPressedChanged: {
                        if (pressed)
                            touches.Press(point.position);
                    }
                }

                Repeater {
                    model: touches.listEffect

                    Icon {
                        id: sparkle

                        required property var modelData

                        x: modelData.x - width / 2
                        y: modelData.y - height / 2
                        name: "auto_awesome"
                        color: Theme.premium
                        size: 32
                        opacity: 0
                        onModelDataChanged: {
                            if (modelData.played > 0)
                                burst.restart();
                        }

                        ParallelAnimation {
                            id: burst

                            NumberAnimation { target: sparkle; property: "opacity"; from: 1; to: 0; duration: 600; easing.type: Easing.OutCubic }
                            NumberAnimation { target: sparkle; property: "scale"; from: 0.6; to: 1.6; duration: 600; easing.type: Easing.OutCubic }
                        }
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_EFFECTS_ROTATION")
            note: qsTrId("TXT_GALLERY_EFFECTS_ROTATION_NOTE")

            SpriteRotation {
                id: spin

                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                speedZ: 0.5

                Icon {
                    anchors.centerIn: parent
                    rotation: spin.angles.z
                    name: "autorenew"
                    color: Theme.accentText
                    size: 48
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_EFFECTS_CAMERA")
            note: qsTrId("TXT_GALLERY_EFFECTS_CAMERA_NOTE")

            Rectangle {
                objectName: "demoCamera"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                radius: Theme.controlRadius
                color: Theme.raised

                FindCamera {
                    id: finder

                    cameraName: "demoCamera"
                }

                Label {
                    anchors.centerIn: parent
                    text: finder.camera ? qsTrId("TXT_GALLERY_EFFECTS_CAMERA_FOUND") : qsTrId("TXT_GALLERY_EFFECTS_CAMERA_LOOKING")
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_EFFECTS_SHARE")
            note: qsTrId("TXT_GALLERY_EFFECTS_SHARE_NOTE")

            PictureButtons {
                id: sharing
            }

            DemoButton {
                objectName: "shareScreen"
                text: qsTrId("TXT_GALLERY_EFFECTS_SHARE_BUTTON")
                onClicked: sharing.ShareScreen()
            }
        }
    }
}
