import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls
import Vela.Ui

LoadingPopup {
    id: root

    opacity: Theme.solidOpacity(openness)

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }

    Card {
        anchors.centerIn: parent
        width: root.hasProgress ? Math.min(root.width - 48, 280) : 88
        padding: 24
        radius: Theme.sheetRadius

        ColumnLayout {
            width: parent.width
            spacing: 16

            UITabImageWaitingHandler {
                id: samples

                objectName: "waitingPages"
                Layout.fillWidth: true
                Layout.preferredHeight: width + 20
                visible: root.hasProgress
                pages: samplePages

                UIPages {
                    id: samplePages

                    anchors.fill: parent
                    labelContainer: dots
                    contentContainer: sampleArea
                    scrollDuration: 0.25

                    Item {
                        id: sampleArea

                        width: parent.width
                        height: width
                        clip: true
                    }

                    Row {
                        id: dots

                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        spacing: 8

                        Repeater {
                            model: samples.images.length

                            UITabItem {
                                id: dot

                                required property int index

                                objectName: "samplePage"
                                width: selected ? 24 : 8
                                height: 8

                                tabContent: UITabContent {
                                    parent: sampleArea

                                    Rectangle {
                                        anchors.fill: parent
                                        radius: Theme.controlRadius
                                        color: Theme.raised
                                    }

                                    Picture {
                                        anchors.fill: parent
                                        radius: Theme.controlRadius
                                        image: samples.images[dot.index] ?? null
                                    }
                                }

                                Behavior on width {
                                    NumberAnimation {
                                        duration: Theme.motion
                                        easing.type: Easing.OutCubic
                                    }
                                }

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 4
                                    color: dot.selected ? Theme.accent : Theme.outline
                                }
                            }
                        }
                    }
                }
            }

            Spinner {
                Layout.alignment: Qt.AlignHCenter
                size: 40
            }

            Label {
                Layout.fillWidth: true
                visible: root.hasProgress
                text: root.closeVisible ? qsTrId("TXT_LOADING_LONGER") : qsTrId("TXT_LOADING_WORKING")
                horizontalAlignment: Text.AlignHCenter
            }

            ProgressBar {
                objectName: "FrameLoading"
                Layout.fillWidth: true
                visible: root.hasProgress
                value: root.progress
            }

            Button {
                objectName: "closeButton"
                Layout.fillWidth: true
                visible: root.closeVisible
                kind: Button.Secondary
                text: qsTrId("TXT_CONTROL_CLOSE")
                onClicked: root.Close_OnClick()
            }
        }
    }
}
