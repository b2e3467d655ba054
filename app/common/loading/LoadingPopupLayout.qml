import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls

LoadingPopup {
    id: root

    opacity: openness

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
                Layout.preferredHeight: width
                visible: root.hasProgress

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.controlRadius
                    color: Theme.raised
                }

                Repeater {
                    model: samples.images

                    Picture {
                        required property var modelData
                        required property int index

                        anchors.fill: parent
                        radius: Theme.controlRadius
                        image: modelData
                        opacity: index === samples.curTab % samples.images.length ? 1 : 0

                        Behavior on opacity {
                            NumberAnimation {
                                duration: Theme.motion
                                easing.type: Easing.OutCubic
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
